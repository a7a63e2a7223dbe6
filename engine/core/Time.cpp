/*
 * Advances the game clock by a fixed step or by clamped wall time, and counts the fixed updates
 * that the clock has newly reached.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Time::beginFrame(double wallSeconds) {
    if (!started_) {
        started_ = true;
        lastWall_ = wallSeconds;
        time_ = 0;
        delta_ = 0;
        frame_ = 0;
        return;
    }
    ++frame_;
    if (deterministic_) {
        const double previous = time_;
        time_ = static_cast<double>(frame_) * kDeterministicStep;
        delta_ = time_ - previous;
    } else {
        // A stall (a debugger, a phone call) must not make sequences jump ahead.
        delta_ = std::clamp(wallSeconds - lastWall_, 0.0, 0.1);
        lastWall_ = wallSeconds;
        time_ += delta_;
    }
}

int Time::fixedStepsDue() {
    // The + 1 counts the update at time 0: at 1/30 s, floor(1.67) + 1 = 2 are due in all, one of
    // them new.
    const auto due = static_cast<uint64_t>(std::floor(time_ / kFixedUpdateStep + kEpsilon)) + 1;
    const int steps = due > fixedDone_ ? static_cast<int>(due - fixedDone_) : 0;
    fixedDone_ = std::max(fixedDone_, due);
    // Steps beyond five are dropped, not postponed: fixedDone_ has already moved past them.
    return std::min(steps, 5);
}

}  // namespace eng
