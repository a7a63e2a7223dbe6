#pragma once

#include <SDL.h>

#include "engine/backend/Backend.h"

namespace eng {

/// No window: the real renderer drawing into a surface of the phone's size, and input only from
/// scripts. What it shows is what a player sees, pixel for pixel. Its clock is the fixed 1/30 s
/// step (the same frames on every machine, for tests and tools) unless `realClock` is asked for:
/// then the game runs on the wall clock as on a phone, for measuring what a player would see
/// (a clip's picture not ready yet is not waited for, pictures come in the background).
class OffscreenBackend : public Backend {
  public:
    OffscreenBackend(int width = 1080, int height = 1920, bool realClock = false);
    ~OffscreenBackend() override;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() override { return renderer_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    float dpi() const override { return 0; }
    bool deterministic() const override { return !realClock_; }
    bool pumpEvents(EventSystem& events) override;
    void present(bool drewNewFrame) override;
    SDL_Surface* surface() const { return surface_; }
    uint64_t presentedFrames() const { return presented_; }

  private:
    int width_, height_;
    bool realClock_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    uint64_t presented_ = 0;
};

}  // namespace eng
