#pragma once

#include <cmath>

namespace zv {

/// Rises from 0 at t = 0 to `length` at t = length, falls back to 0 at 2 x length, and repeats.
inline float PingPong(double t, float length) {
    if (length <= 0 || t < 0) return 0;
    const double cycle = std::fmod(t, 2.0 * length);
    return static_cast<float>(cycle <= length ? cycle : 2.0 * length - cycle);
}

}  // namespace zv
