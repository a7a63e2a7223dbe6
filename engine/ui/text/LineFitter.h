#pragma once

#include "engine/ui/text/LaidOutText.h"
#include "engine/ui/text/TextMeasurer.h"

namespace eng {

/// Makes one laid-out line fit a box width, before it is aligned (segments placed from x = 0).
/// Cuts fall between code points; widths are measured again, so kerning at the cut is right.
namespace LineFitter {

/// The ellipsis a cut line ends in.
inline constexpr const char* kEllipsis = "\u2026";

/// Whether the line is wider than `width`, beyond what rounding between the measured and the
/// drawn size explains (a text sized to itself must never lose its last letter to a "…").
bool overflows(const TextLine& line, int width, int pixelSize);

/// Keeps the longest start of the line that fits with "…" after it (spaces before the "…"
/// dropped); the "…" takes the face and colour of the last character kept. A line where not
/// even the "…" fits becomes the "…".
void cutWithEllipsis(TextLine& line, int width, const TextMeasurer& measurer);

/// Keeps the longest end of the line that fits: what a field shows of a text longer than it,
/// the last characters typed beside the caret.
void keepEnd(TextLine& line, int width, const TextMeasurer& measurer);

}  // namespace LineFitter

}  // namespace eng
