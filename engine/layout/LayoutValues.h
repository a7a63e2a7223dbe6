#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"

namespace eng {

/// The value syntax of layout and data files. Numbers and flags may carry surrounding spaces;
/// texts are taken exactly as written.
class LayoutValues {
  public:
    /// "12", "-3".
    static std::optional<int> toInt(std::string_view text);
    /// "1.5", "-2", "1e3".
    static std::optional<float> toFloat(std::string_view text);
    static std::optional<double> toDouble(std::string_view text);
    /// "true" / "false" (also "1" / "0").
    static std::optional<bool> toBool(std::string_view text);
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name of the rich-text tags ("white").
    static std::optional<Color> toColor(std::string_view text);
    /// "x y".
    static std::optional<Vec2> toVec2(std::string_view text);
    /// "x y z".
    static std::optional<glm::vec3> toVec3(std::string_view text);
    /// Exactly `count` numbers separated by spaces ("10 10 20 20"); count 0 takes any number.
    static std::optional<std::vector<float>> toFloats(std::string_view text, size_t count = 0);
    /// Words separated by spaces or commas ("#A #B, #C").
    static std::vector<std::string> words(std::string_view text);

    static std::string_view trim(std::string_view text);
};

}  // namespace eng
