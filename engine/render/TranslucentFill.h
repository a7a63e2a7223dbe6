#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"

namespace eng {

/// A see-through colour over a rectangle on SDL's software renderer (the dim layer behind a
/// dialog, a camera filter's tint). SDL blends a filled rectangle pixel by pixel in plain C: 4 to
/// 6 ms for a whole 1080 x 1920 screen. Copying an opaque strip of the colour with an alpha for
/// the whole copy takes SDL's fast blending path instead (about 1.3 ms for the same screen), so
/// the rectangle is covered with strips of the colour, kept per colour as wide as the screen.
class TranslucentFill {
  public:
    static TranslucentFill& instance();
    /// Covers `rect` (screen pixels, as SDL_RenderFillRectF takes it) with `color` at alpha `a`
    /// on a screen of that size; false when no strip could be made (the caller fills as before).
    bool fill(SDL_Renderer* renderer, const SDL_FRect& rect, Color color, uint8_t a,
              int screenWidth, int screenHeight);
    /// Lets every strip go (before the renderer goes: they are its textures).
    void clear();

  private:
    static constexpr int kStripHeight = 64;
    static constexpr size_t kMaxStrips = 8;
    struct Strip {
        uint32_t rgb;
        int width;
        SDL_Texture* texture;
        uint64_t lastUse;
    };
    SDL_Texture* stripFor(SDL_Renderer* renderer, Color color, int width);

    SDL_Renderer* renderer_ = nullptr;
    std::vector<Strip> strips_;
    uint64_t uses_ = 0;
};

}  // namespace eng
