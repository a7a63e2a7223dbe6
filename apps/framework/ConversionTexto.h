#pragma once

#include <string>
#include <string_view>

namespace zv {

/// Letter case of what the player types, for the password checks.
///
/// The locks compare answers after turning them to lower case (upper case for the gallery). The
/// phone's keyboard types accented capitals as well as plain ones, so the conversion covers the
/// letters of Spanish and English and their neighbours: ASCII, Latin-1, Latin Extended-A, basic
/// Greek and Cyrillic. Anything else (digits, spaces, symbols, bytes that are not UTF-8) is kept
/// exactly as it came: spaces count in an answer.
class ConversionTexto {
  public:
    static std::string Minusculas(std::string_view _texto);
    static std::string Mayusculas(std::string_view _texto);

    /// The same for one code point.
    static char32_t Minuscula(char32_t _c);
    static char32_t Mayuscula(char32_t _c);

    ConversionTexto() = delete;
};

}  // namespace zv
