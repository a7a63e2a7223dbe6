/*
 * Blends two colours channel by channel, with the weight clamped so results fit uint8_t.
 */
#include "engine/core/Types.h"

#include <algorithm>
#include <cmath>

namespace eng {

Color Color::lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](uint8_t x, uint8_t y) {
        // From 0 to 255, t = 0.5 gives 127.5, stored as 128.
        return static_cast<uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace eng
