#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/ui/text/FontCache.h"

namespace eng {

/// A piece of one line drawn in one go: text of one face and colour, or one inline sprite.
struct TextSegment {
    /// The characters, possibly ending in spaces; empty for a sprite.
    std::string text;
    /// Sprite index, or -1 for text.
    int sprite = -1;
    FontFace face = FontFace::Regular;
    Color color;
    /// Top-left corner and size in box coordinates (pixels, y down).
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// Byte offset of `text` in the visible text (see stripRichText); a sprite takes no bytes.
    std::size_t sourceOffset = 0;
};

/// One line of laid-out text.
struct TextLine {
    std::vector<TextSegment> segments;
    /// Left edge after alignment, top edge, width without trailing spaces, height.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// The width line breaking counted for it (its pieces measured one by one, without trailing
    /// spaces; 0 when nothing wrapped): a box this wide keeps the line whole, where `width`, drawn
    /// in one go with the kerning between words, may be a few pixels short of it.
    int breakWidth = 0;
    /// Byte range of the line in the visible text: the spaces at which it wrapped belong to it,
    /// the line break that ended it does not.
    std::size_t sourceBegin = 0;
    std::size_t sourceEnd = 0;
};

/// A pixel rectangle.
struct TextRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const TextRect&) const = default;
};

/// The result of laying out a text: positioned lines (always at least one, possibly empty) in the
/// coordinates of the box, with the box's top-left corner at (0, 0).
class LaidOutText {
  public:
    LaidOutText() = default;
    LaidOutText(std::vector<TextLine> lines, std::string visibleText, TextRect bounds,
                int fontSize);

    const std::vector<TextLine>& lines() const { return lines_; }
    /// The visible text the byte offsets refer to (the run texts joined).
    const std::string& visibleText() const { return visibleText_; }
    /// Where the text's ink may go, in box coordinates (trailing spaces excluded).
    const TextRect& bounds() const { return bounds_; }
    int width() const { return bounds_.w; }
    int height() const { return bounds_.h; }
    /// The em size in pixels it was laid out at.
    int fontSize() const { return fontSize_; }

    /// The visible characters of line `index`, trailing spaces included (empty past the end).
    std::string lineText(std::size_t index) const;
    /// Whether anything visible is laid out (a text of only spaces and line breaks has nothing).
    bool hasInk() const;

  private:
    std::vector<TextLine> lines_;
    std::string visibleText_;
    TextRect bounds_;
    int fontSize_ = 0;
};

}  // namespace eng
