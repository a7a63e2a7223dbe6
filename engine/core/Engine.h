#pragma once

#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"

namespace eng {

/// A part of the engine that takes a turn in every frame: the input dispatch and the renderer.
class FrameSystem {
  public:
    virtual ~FrameSystem() = default;
    /// Input events of the frame (pointer down/up/click, text), before Start and Update.
    virtual void dispatchInput(Scene&) {}
    /// Drawing, after LateUpdate.
    virtual void render(Scene&) {}
};

/// One engine instance: time, scenes, sequences and tweens. A frame is a function the host calls
/// (the desktop loop, a phone's main-loop callback and the tests all call it).
///
/// Frame order: fixed updates (50 Hz), input, Start of new behaviours, Update, timed sequences,
/// tweens, LateUpdate, render, end-of-frame waits, destruction, finished background loads.
class Engine {
  public:
    explicit Engine(bool deterministicClock = true);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that is running (one per process; tests create and destroy them in turn).
    static Engine* current();

    Time& time() { return time_; }
    Tweens& tweens() { return tweens_; }
    SequenceRunner& sequences() { return sequences_; }
    SceneManager& scenes() { return scenes_; }

    void addSystem(FrameSystem& system) { systems_.push_back(&system); }
    void removeSystem(FrameSystem& system);

    /// Runs one frame. `wallSeconds` is the host's clock (ignored by the fixed-step clock).
    void frame(double wallSeconds = 0);

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    Time time_;
    Tweens tweens_;
    SequenceRunner sequences_;
    SceneManager scenes_;
    std::vector<FrameSystem*> systems_;
    bool quitRequested_ = false;
};

}  // namespace eng
