#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

/// Length in bytes of the well-formed UTF-8 sequence starting at `pos`, or 0 when the bytes there
/// are not one (a stray continuation byte, a truncated or overlong sequence, a surrogate).
std::size_t sequenceLength(std::string_view text, std::size_t pos);

/// The code point starting at `pos`, or U+FFFD where the bytes there are not one.
char32_t codePoint(std::string_view text, std::size_t pos);

/// Byte offset of the code point that follows the one at `pos` (an invalid byte counts as one).
std::size_t next(std::string_view text, std::size_t pos);

/// Byte offset of the code point that precedes `pos` (0 at the start).
std::size_t previous(std::string_view text, std::size_t pos);

/// Appends `text` to `out`, each invalid byte replaced by U+FFFD, so that what the font renderer
/// receives is always well-formed (a text cut in the middle of an accented letter stays drawable).
void appendSanitized(std::string& out, std::string_view text);

}  // namespace eng::utf8
