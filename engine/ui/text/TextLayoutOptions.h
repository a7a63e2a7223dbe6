#pragma once

#include "engine/core/Types.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// What a one-line text (wrap off) does with a line wider than its box.
enum class TextOverflow {
    /// Drawn whole, past the box (texts without a box, measurements).
    Visible,
    /// Cut at the last character that fits with "…" after it.
    Ellipsis,
    /// Drawn smaller until it fits, down to half its size; cut with "…" if even that is too
    /// wide.
    Shrink,
    /// Its end kept, its start cut: a field's typed text, the last characters beside the caret.
    KeepEnd,
};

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
    /// With wrap off and a box width: what a line wider than the box does.
    TextOverflow overflow = TextOverflow::Visible;
    /// Soft edge in pixels: the drawing is blurred this far around its letters and grows by as
    /// much on every side (a shadow's softness); 0 draws the letters sharp.
    int blur = 0;

    bool operator==(const TextLayoutOptions&) const = default;
};

}  // namespace eng
