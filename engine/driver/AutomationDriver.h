#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/Types.h"

// SDL stays inside the engine: its types are only named here.
struct SDL_Renderer;

namespace eng {

class Engine;
class EventSystem;
class Object;
class Preferences;
class Scene;
class UiSystem;

/// Plays the game from a script, as a phone's UI automation tools do: one command per line, run
/// between frames, answers on `out`, one line per answer (docs/DRIVER.md).
///
///     tap SEL | down N SEL | up N | type TEXT | key back | wait S | frames N
///     text SEL | visible SEL | dump [SEL] | prefs | shot FILE | quit
///     look YAW PITCH | focus lost|gained | app [background|foreground|lowmemory] | heard
///     keyboard | compose TEXT
///
/// Input goes through the real path: pointer events in screen pixels queued on the event system
/// and dispatched in the next frame, so whatever lies on top of the named object receives them.
/// A command that cannot be carried out (unknown command, unresolvable selector) prints
/// `error: ...`, counts as a failure, and the script goes on.
///
/// The driver knows nothing of the game: the host gives it the engine's parts and a function
/// that runs one frame (platform events, the engine's frame, present).
class AutomationDriver {
  public:
    struct Parts {
        Engine& engine;
        UiSystem& ui;
        EventSystem& events;
        Preferences& preferences;
        /// Runs one frame; false once the game has ended (the player quit).
        std::function<bool()> frame;
        /// Where `shot` reads the frame from (the backend's renderer).
        SDL_Renderer* renderer = nullptr;
    };

    AutomationDriver(Parts parts, std::ostream& out);

    /// Runs one line of a script. False once the script must stop (`quit`, or the game ended).
    bool runLine(std::string_view line);
    /// Runs every line until the end of the script or `quit`; gives the number of failures.
    int runScript(std::istream& script);

    int failures() const { return failures_; }
    /// True after `quit` (preferences saved, the engine asked to quit).
    bool quitRequested() const { return quit_; }

  private:
    // A drag stays within a few screens (canvas units either way).
    static constexpr double kMostDrag = 10000;
    void fail(std::string_view message);
    bool frames(long count);
    Scene* scene();
    Object* select(std::string_view selector, bool inactiveToo = false);
    // The centre of the object's rectangle in screen pixels, after a layout pass.
    bool centreOf(Object& o, std::string_view selector, Vec2& pixels);

    bool tap(std::string_view args);
    bool down(std::string_view args);
    bool up(std::string_view args);
    bool drag(std::string_view args);
    // Finger 0 presses at `from` (screen pixels), moves by (dx, dy) canvas units over ten frames
    // and lifts.
    bool swipe(Vec2 from, double dx, double dy);
    bool wheel(std::string_view args);
    // Random-input testing (MonkeyCommands.cpp).
    bool tapAt(std::string_view args);
    bool dragAt(std::string_view args);
    bool tapNth(std::string_view args);
    void slowest();
    bool type(std::string_view text);
    bool key(std::string_view name);
    bool wait(std::string_view seconds);
    bool frameCount(std::string_view count);
    void text(std::string_view selector);
    void visible(std::string_view selector);
    void dump(std::string_view selector);
    void prefs();
    /// Draws the current frame without advancing time, as a screenshot does, and keeps it.
    void draw();
    /// Draws the frame with every picture it shows (waiting for background decoding).
    void drawWhole(Scene& scene);
    void shot(std::string_view file);
    bool look(std::string_view args);
    bool focus(std::string_view args);
    // A phone player's habits (LifecycleCommands.cpp).
    bool app(std::string_view args);
    void heard();
    /// Touching or typing into a game in the background brings it back first, as a player
    /// opening it again does (one frame runs). False once the game has ended.
    bool comeBackFor(std::string_view command);
    bool waitAway(double seconds);
    // The on-screen keyboard (KeyboardCommands.cpp).
    void keyboard();
    bool compose(std::string_view text);
    void clipboard(std::string_view text);

    Parts parts_;
    std::ostream& out_;
    double slowestFrameSeconds_ = 0;
    int failures_ = 0;
    bool quit_ = false;
    bool ended_ = false;
    std::map<int, Vec2> fingers_;  // fingers held down by `down`, where they pressed
};

}  // namespace eng
