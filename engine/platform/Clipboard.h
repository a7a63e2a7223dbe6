#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

/// The system's clipboard: SDL's while the game has a window (what the player copied in another
/// app), else one of the process's own, which the automation driver fills as a player copying
/// somewhere else would.
class Clipboard {
  public:
    /// The most bytes read from the clipboard: no field of the game takes more than a line, and
    /// a clipboard can hold a whole book.
    static constexpr std::size_t kMostRead = 4096;

    static bool hasText();
    /// What is on it, cut at kMostRead bytes between letters ("" when empty or unreadable).
    static std::string text();
    static void setText(const std::string& utf8);

    /// What a paste types into a one-line field: line breaks and tabs between words become one
    /// space and vanish at either end, other control characters, zero-width marks and byte-order
    /// marks are dropped, a no-break space is a space, bytes that are not UTF-8 become U+FFFD.
    static std::string forOneLine(std::string_view utf8);
};

}  // namespace eng
