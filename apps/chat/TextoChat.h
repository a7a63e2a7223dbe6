#pragma once

#include <string>
#include <string_view>

namespace zv {

/// The conventions of the texts stored for the chats: the two characters backslash and 'n' stand
/// for a line break. Rows and scripts keep them raw; they are turned into breaks (in a bubble) or
/// spaces (in the one-line preview of the list) only when shown.
class TextoChat {
  public:
    /// `_texto` with every backslash-n pair turned into a line break.
    static std::string ConSaltos(std::string_view _texto);
    /// `_texto` with every backslash-n pair turned into `_por`.
    static std::string Reemplazar(std::string_view _texto, std::string_view _por);

    TextoChat() = delete;
};

}  // namespace zv
