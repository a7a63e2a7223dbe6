#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

/// The pieces one after another. Messages are built with this rather than chains of `+` on
/// literals, which g++ 12 at -O2 misreads as overlapping copies (a false -Wrestrict error).
inline std::string joinText(std::initializer_list<std::string_view> pieces) {
    std::string text;
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    text.reserve(size);
    for (std::string_view piece : pieces)
        text.append(piece);
    return text;
}

}  // namespace eng
