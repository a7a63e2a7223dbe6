#pragma once

#include <memory>
#include <vector>

#include "engine/core/Sequence.h"

namespace eng {

class Behaviour;
class Time;

/// Runs the timed sequences of the live scene between frames.
class SequenceRunner {
  public:
    explicit SequenceRunner(const Time& time);
    ~SequenceRunner();

    /// The runner of the engine that is running (set by the engine).
    static SequenceRunner* current();
    static void setCurrent(SequenceRunner* runner);

    /// Runs the body up to its first wait and keeps it if it did not end.
    std::shared_ptr<SequenceState> start(Sequence sequence, Behaviour* owner);
    /// Stops every sequence of an owner (its object stopped being active, or was destroyed).
    void stopOwner(const Behaviour* owner);
    void stopAll();

    /// Resumes next-frame and seconds waits that are due.
    void resumeTimed();
    /// Resumes end-of-frame waits.
    void resumeEndOfFrame();

    double now() const;
    uint64_t frame() const;
    size_t runningCount() const { return running_.size(); }

  private:
    void resume(const std::shared_ptr<SequenceState>& state);
    void finish(const std::shared_ptr<SequenceState>& state);
    void prune();

    const Time& time_;
    std::vector<std::shared_ptr<SequenceState>> running_;
};

}  // namespace eng
