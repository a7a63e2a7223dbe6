#pragma once

#include <functional>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace eng {

class TextServices;

/// Everything a running game needs, wired together: the backend, the engine, the UI and input
/// systems and the preferences store. A frame is `step()`; `run()` is the desktop loop.
class Host {
  public:
    struct Options {
        bool offscreen = false;
        int width = 0, height = 0;  // 0: the backend's default
        std::string dataDir;        // empty: the platform's private folder
        bool simulateGyro = false;  // a gyroscope turned by keys, mouse and scripts
        // Offscreen on the wall clock, as a phone runs, instead of the fixed 1/30 s step: for
        // benchmarks of what a player sees. A window always runs on the wall clock.
        bool realClock = false;
    };

    explicit Host(const Options& options);
    ~Host();

    bool ok() const { return ok_; }
    Engine& engine() { return *engine_; }
    UiSystem& ui() { return *ui_; }
    EventSystem& events() { return *events_; }
    Backend& backend() { return *backend_; }
    Preferences& preferences() { return prefs_; }

    /// The store every part of the game uses (one per process).
    static Host* current();

    /// One frame: platform events, the engine's frame, present. False once the game should end.
    bool step();
    /// Runs frames at the target frame rate until the player quits.
    int run();

  private:
    class MediaFrames;
    void react(AppLifecycle::Event event);
    bool ok_ = false;
    int lifecycleListener_ = 0;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<TextServices> text_;
    std::unique_ptr<MediaFrames> media_;
    Preferences prefs_;
};

}  // namespace eng
