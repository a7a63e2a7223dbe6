/*
 * Converts canvas rectangles, whose y grows upwards, to screen pixels, whose y grows downwards,
 * and keeps the stack of clip rectangles set on the renderer. Each push stores the part shared
 * with the clip below it, so the top entry alone describes the visible region.
 */
#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

RenderContext::RenderContext(SDL_Renderer* renderer, int screenWidth, int screenHeight, float scale)
    : renderer_(renderer), screenWidth_(screenWidth), screenHeight_(screenHeight), scale_(scale) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE);
}

// The top edge on screen comes from the upper edge on the canvas: with height 600 and scale 2,
// min.y 10 and size.y 20 give y = 600 - 30 * 2 = 540 and a height of 40.
SDL_FRect RenderContext::toScreen(const Rect& r) const {
    return SDL_FRect{r.min.x * scale_, screenHeight_ - (r.min.y + r.size.y) * scale_,
                     r.size.x * scale_, r.size.y * scale_};
}

// Rounds outwards so that partly covered pixels are included: x 1.5 with width 2 spans 1 to 4, a
// width of 3.
SDL_Rect RenderContext::toScreenInt(const Rect& r) const {
    const SDL_FRect f = toScreen(r);
    const int x0 = static_cast<int>(std::floor(f.x)), y0 = static_cast<int>(std::floor(f.y));
    const int x1 = static_cast<int>(std::ceil(f.x + f.w)),
              y1 = static_cast<int>(std::ceil(f.y + f.h));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

void RenderContext::pushClip(const Rect& canvasRect) {
    SDL_Rect r = toScreenInt(canvasRect);
    if (!clips_.empty()) {
        SDL_Rect out;
        // An empty overlap is still pushed, so that each popClip() matches its pushClip().
        if (!SDL_IntersectRect(&r, &clips_.back(), &out)) out = SDL_Rect{0, 0, 0, 0};
        r = out;
    }
    clips_.push_back(r);
    applyClip();
}

void RenderContext::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void RenderContext::applyClip() {
    if (clips_.empty())
        SDL_RenderSetClipRect(renderer_, nullptr);
    else
        SDL_RenderSetClipRect(renderer_, &clips_.back());
}

bool RenderContext::clippedAway(const Rect& canvasRect) const {
    // A mirrored object (a negative scale) has a rectangle of negative size over the same pixels.
    Rect c = canvasRect;
    for (int axis = 0; axis < 2; ++axis) {
        float& min = axis == 0 ? c.min.x : c.min.y;
        float& size = axis == 0 ? c.size.x : c.size.y;
        // A min of 10 with size -4 becomes min 6 with size 4.
        if (size < 0) {
            min += size;
            size = -size;
        }
    }
    SDL_Rect r = toScreenInt(c);
    const SDL_Rect screen{0, 0, screenWidth_, screenHeight_};
    SDL_Rect out;
    if (!SDL_IntersectRect(&r, &screen, &out)) return true;
    if (clips_.empty()) return false;
    if (clips_.back().w <= 0 || clips_.back().h <= 0) return true;
    // `r` merely receives the overlap here; its earlier value is no longer needed.
    return !SDL_IntersectRect(&out, &clips_.back(), &r);
}

}  // namespace eng
