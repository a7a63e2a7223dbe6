#pragma once

#include "engine/core/Types.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// How a text is laid out in its box. Compared as a whole so that a cached rendering knows when
/// it is out of date.
struct TextLayoutOptions {
    /// Em size in pixels.
    int fontSize = 32;
    /// Colour of text outside any <color> tag.
    Color color{0, 0, 0, 255};
    /// Box width in pixels: lines wrap at it and are aligned within it. 0 means no box: lines are
    /// as long as their text and aligned against the longest line.
    int boxWidth = 0;
    /// Box height in pixels for the vertical alignment; 0 aligns against the text itself.
    int boxHeight = 0;
    /// Wrap words at the box width (when there is one); off keeps each line whole.
    bool wrap = true;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    /// Distance between lines as a multiple of the font's own line distance.
    float lineSpacing = 1.0f;

    bool operator==(const TextLayoutOptions&) const = default;
};

}  // namespace eng
