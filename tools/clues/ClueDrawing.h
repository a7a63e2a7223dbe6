#pragma once

#include <string>
#include <vector>

namespace zv::clues {

/// Small pieces of SVG that the checks draw from answers (counts of things, dots, marks), so
/// that a changed answer changes the drawing and not only a label.
namespace drawing {

/// `n` dots of a badge around (0, 0), laid out like the faces of a die (up to 9).
std::string badgeDots(int n, double radius, const std::string& colour);

/// `text` cut at spaces into lines of at most `width` characters (UTF-8 aware).
std::vector<std::string> wrap(const std::string& text, std::size_t width);

/// `text` wrapped at `width` characters as SVG text elements, one per line, the first baseline at
/// `y` and each next one `lineHeight` lower; `attributes` go on every element.
std::string textLines(const std::string& text, std::size_t width, double x, double y,
                      double lineHeight, const std::string& attributes);

/// A number with a fixed count of decimals ("3.5" with 1 -> "3.5"), '.' as separator.
std::string number(double value);

}  // namespace drawing
}  // namespace zv::clues
