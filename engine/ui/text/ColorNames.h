#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Types.h"

namespace eng {

/// Parses a colour as authored in texts and layouts: "#RRGGBB", "#RRGGBBAA" (hex digits in either
/// case) or one of a small table of names (red, green, blue, white, black, yellow, orange, purple,
/// grey/gray, cyan, magenta, brown, pink, lightblue, darkgreen, darkblue, lightgrey/lightgray,
/// darkgrey/darkgray; case-insensitive, CSS values). Anything else gives no colour.
std::optional<Color> parseColor(std::string_view value);

}  // namespace eng
