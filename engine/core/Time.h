#pragma once

#include <cstdint>

namespace eng {

/// Game time: seconds since start, advanced once per frame.
///
/// With a fixed step (tests, the offscreen backend) every frame advances exactly 1/30 s and the
/// time is computed from the frame counter, so three frames make exactly 0.1 s and deadlines
/// never drift. With a real clock the step is the measured frame time, capped so that a stall
/// does not make the game jump.
class Time {
  public:
    static constexpr double kFixedUpdateStep = 1.0 / 50.0;
    static constexpr double kDeterministicStep = 1.0 / 30.0;
    /// Tolerance used when comparing a time with a deadline.
    static constexpr double kEpsilon = 1e-6;

    /// Fixed-step clock when `deterministic`, else wall clock.
    explicit Time(bool deterministic = true) : deterministic_(deterministic) {}

    double time() const { return time_; }
    double deltaTime() const { return delta_; }
    uint64_t frameCount() const { return frame_; }
    bool deterministic() const { return deterministic_; }

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 30; }

    /// Starts the next frame. `wallSeconds` is the host's clock (ignored when deterministic).
    void beginFrame(double wallSeconds);

    /// The game comes back from the background: the wall clock's next reading counts from
    /// `wallSeconds`, so the time away is no game time (nothing due fires unseen) and the next
    /// frame is an ordinary one.
    void resync(double wallSeconds) { lastWall_ = wallSeconds; }

    /// Number of fixed updates due in this frame (50 Hz).
    int fixedStepsDue();

  private:
    bool deterministic_;
    int targetFrameRate_ = 30;
    uint64_t frame_ = 0;
    bool started_ = false;
    double time_ = 0;
    double delta_ = 0;
    double lastWall_ = 0;
    uint64_t fixedDone_ = 0;
};

}  // namespace eng
