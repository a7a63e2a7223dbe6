/*
 * Draws with SDL's software renderer into a memory surface, so frames need no window. The
 * constructor makes the surface, then the renderer on it; if either fails the renderer stays null,
 * which ok() reports.
 */
#include "engine/backend/offscreen/OffscreenBackend.h"

#include <SDL.h>

#include "engine/platform/DebugLog.h"
#include "engine/render/Picture.h"
#include "engine/ui/EventSystem.h"

namespace eng {

OffscreenBackend::OffscreenBackend(int width, int height, bool realClock)
    : width_(width), height_(height), realClock_(realClock) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        DebugLog::errorf("The offscreen renderer could not be made: %s", SDL_GetError());
}

OffscreenBackend::~OffscreenBackend() {
    // Shared pictures keep textures of this renderer: they go before it does.
    PictureCache::instance().releaseTextures();
    // The renderer draws into the surface, so it is destroyed first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenBackend::pumpEvents(EventSystem&) {
    return true;
}

void OffscreenBackend::present(bool drewNewFrame) {
    // A frame with nothing new is not counted in presented_ either.
    if (!drewNewFrame) return;
    SDL_RenderPresent(renderer_);
    ++presented_;
}

}  // namespace eng
