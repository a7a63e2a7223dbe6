/*
 * Gives backends a default clock that counts seconds since SDL started, a pinned-finger release
 * that does nothing, and a PNG capture of the renderer's pixels.
 */
#include "engine/backend/Backend.h"
#include "engine/platform/DebugLog.h"

#include <SDL_image.h>

namespace eng {

double Backend::wallClock() const {
    return SDL_GetTicks64() / 1000.0;
}

bool Backend::saveFrame(const std::string& path) {
    SDL_Renderer* r = renderer();
    const int w = width(), h = height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(r, &viewport);
    const SDL_Rect area{0, 0, w, h};
    // The PNG is written only if the pixels could be read; SDL_image reports through SDL's error
    // too, so one message covers both failures.
    bool ok =
        SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) DebugLog::errorf("Could not save the frame to %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

void Backend::releasePinned(EventSystem&) {}

}  // namespace eng
