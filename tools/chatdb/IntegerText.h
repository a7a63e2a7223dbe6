#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace zv::chatdb {

/// The integer written in `text`, or nothing when the text is anything else ("", " 3", "3a").
inline std::optional<int> parseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [next, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || next != end) return std::nullopt;
    return value;
}

}  // namespace zv::chatdb
