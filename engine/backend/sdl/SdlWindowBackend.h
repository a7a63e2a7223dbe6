#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend/Backend.h"
#include "engine/core/Types.h"
#include "engine/platform/Keyboard.h"

namespace eng {

class SdlSensors;

/// A desktop or phone window. On desktop the phone is a portrait 9:16 area letterboxed inside a
/// resizable window; the mouse is finger 0, right-click (or Ctrl+click) pins a second finger where
/// it is clicked until clicked again, Escape is the back key, the keyboard types. With a simulated
/// gyroscope the arrow keys and dragging with the middle button (or Shift and the left button)
/// turn the phone; a phone's own motion sensors feed the gyroscope otherwise.
class SdlWindowBackend : public Backend {
  public:
    SdlWindowBackend(int width = 540, int height = 960);
    ~SdlWindowBackend() override;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() override { return renderer_; }
    int width() const override { return viewport_.w; }
    int height() const override { return viewport_.h; }
    float dpi() const override { return dpi_; }
    bool deterministic() const override { return false; }
    bool pumpEvents(EventSystem& events) override;
    void present(bool drewNewFrame) override;
    void releasePinned(EventSystem& events) override;
    /// True while the right-click finger is pinned.
    bool pinned() const { return pinned_; }
    /// True when the drawing area changed size since the last call.
    bool takeResized();
    SDL_Window* window() const { return window_; }
    /// The phone's area inside the window, in the renderer's pixels.
    const SDL_Rect& area() const { return viewport_; }

  private:
    void updateViewport();
    void toggleFullScreen();
    Vec2 toArea(int x, int y) const;
    // A rectangle of the drawing area in the window's coordinates.
    KeyboardHandle::Area toWindow(KeyboardHandle::Area a) const;
    void togglePin(EventSystem& events, Vec2 at);
    bool turnGyro(const SDL_Event& e);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Rect viewport_{0, 0, 540, 960};
    float dpi_ = 0;
    bool resized_ = true;
    bool mouseDown_ = false;
    bool pinned_ = false;
    Vec2 pinAt_{0, 0};
    bool gyroDrag_ = false;
    SDL_threadID gameThread_ = 0;
    std::unique_ptr<SdlSensors> sensors_;
};

}  // namespace eng
