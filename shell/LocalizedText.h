#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zv {

/// A text of the game in its two languages: element 0 is Spanish, element 1 English.
///
/// Entries of the text tables are built from string literals at compile time, so a table is
/// ready before any code runs and nothing can change it afterwards. Reading takes the language
/// index the player chose; any other value (a damaged or hand-edited save) reads as Spanish,
/// the language the game falls back to when no choice was stored.
class LocalizedText {
  public:
    static constexpr int ESPANOL = 0;
    static constexpr int INGLES = 1;

    constexpr LocalizedText(std::string_view _espanol, std::string_view _ingles)
        : textos_{_espanol, _ingles} {}

    /// The language index to read with: 0 or 1, anything else becomes 0.
    static constexpr int Indice(int _lang) { return _lang == INGLES ? INGLES : ESPANOL; }

    /// The text in language `_lang`, ready to be written into a UI text.
    std::string operator[](int _lang) const { return std::string(Ver(_lang)); }

    /// The same text without a copy, for comparisons.
    constexpr std::string_view Ver(int _lang) const {
        return textos_[static_cast<std::size_t>(Indice(_lang))];
    }

    constexpr std::size_t size() const { return textos_.size(); }

  private:
    std::array<std::string_view, 2> textos_;
};

}  // namespace zv
