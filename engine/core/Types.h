#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace eng {

/// An 8-bit RGBA colour, as authored in layouts ("#RRGGBBAA").
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// Linear blend from a to b with weight t in [0, 1] (clamped), rounded per channel.
    static Color lerp(Color a, Color b, float t);
};

using Vec2 = glm::vec2;

}  // namespace eng
