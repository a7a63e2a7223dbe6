#pragma once

#include <functional>
#include <string>

// SDL stays inside the engine: its types are only named here.
struct SDL_Renderer;

namespace eng {

class EventSystem;

/// A place to draw and a source of input, chosen at start: a window (SDL) or no window at all
/// (offscreen: the same renderer on a surface, scripted input, the fixed clock unless asked for
/// the wall clock).
class Backend {
  public:
    virtual ~Backend() = default;

    virtual SDL_Renderer* renderer() = 0;
    /// The drawing area in pixels (the letterboxed phone inside a window).
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Dots per inch, or 0 when unknown.
    virtual float dpi() const = 0;
    /// Whether the engine should run on the fixed 1/30 s clock.
    virtual bool deterministic() const = 0;

    /// Moves the platform's events of this frame into the event system. False when the player
    /// closed the window.
    virtual bool pumpEvents(EventSystem& events) = 0;
    /// Shows the frame if something new was drawn.
    virtual void present(bool drewNewFrame) = 0;
    /// Seconds of the wall clock.
    virtual double wallClock() const;
    /// Lets go of the fingers the platform holds down for the player (the desktop's pinned
    /// second finger), as lifting them would. The player's own fingers stay.
    virtual void releasePinned(EventSystem& events);
    /// Saves what the last frame drew as PNG.
    bool saveFrame(const std::string& path);

    /// Called when the application loses or regains the focus, and when it goes to background
    /// (save everything then: a phone may kill it without warning).
    std::function<void(bool)> onFocusChanged;
    std::function<void()> onBackground;
};

}  // namespace eng
