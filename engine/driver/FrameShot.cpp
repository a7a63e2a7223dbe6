/*
 * Copies the renderer's current pixels into a temporary surface and writes that as a PNG. Each
 * step runs only if the one before it succeeded, and a failure leaves its reason in `error`.
 */
#include "engine/driver/FrameShot.h"

#include <SDL_image.h>

#include "engine/platform/TextJoin.h"

namespace eng {

bool FrameShot::save(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    if (!renderer) {
        error = "no renderer to read the frame from";
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = joinText({"the renderer has no frame: ", SDL_GetError()});
        return false;
    }
    // RGBA32 names a byte order (R, G, B, A in memory) on either endianness, and the read below
    // must ask for the same format.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!pixels) {
        error = joinText({"no memory for the frame: ", SDL_GetError()});
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                                   pixels->pitch) == 0;
    if (!ok) error = joinText({"cannot read the frame: ", SDL_GetError()});
    if (ok && IMG_SavePNG(pixels, path.c_str()) != 0) {
        ok = false;
        error = joinText({"cannot write ", path, ": ", IMG_GetError()});
    }
    // Reached after a failed read or write too, so the surface is freed on both outcomes.
    SDL_FreeSurface(pixels);
    return ok;
}

}  // namespace eng
