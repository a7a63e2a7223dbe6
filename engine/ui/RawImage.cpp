#include "engine/ui/RawImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/FrameDirty.h"
#include "engine/render/RenderContext.h"

namespace eng {

void RawImage::setSource(std::shared_ptr<TextureSource> source) {
    source_ = std::move(source);
    markLayoutChanged();
}

void RawImage::draw(RenderContext& ctx) {
    if (!source_) return;
    SDL_Texture* tex = source_->currentTexture(ctx.renderer());
    if (!tex) return;
    SDL_FRect dst = ctx.toScreen(ctx.worldRect);
    // A negative scale mirrors the picture on that axis (a camera that gives it upside down).
    int flip = mirrored_ ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (dst.w < 0) {
        dst.x += dst.w;
        dst.w = -dst.w;
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (dst.h < 0) {
        dst.y += dst.h;
        dst.h = -dst.h;
        flip ^= SDL_FLIP_VERTICAL;
    }
    SDL_Rect part{};
    const SDL_Rect* src = nullptr;
    if (ctx.softwareRenderer() && ctx.worldRotation == 0) {
        // SDL's software renderer scales a picture that reaches past the screen's edges into a
        // temporary surface of its whole size before copying it (a live camera picture filling
        // a tall screen: 3413 x 1920 pixels, 26 MB cleared, scaled and freed every frame). Only
        // the part on the screen is scaled.
        const float x0 = std::max(dst.x, 0.0f), y0 = std::max(dst.y, 0.0f);
        const float x1 = std::min(dst.x + dst.w, static_cast<float>(ctx.screenWidth()));
        const float y1 = std::min(dst.y + dst.h, static_cast<float>(ctx.screenHeight()));
        if (x1 <= x0 || y1 <= y0) return;
        if (x0 > dst.x || y0 > dst.y || x1 < dst.x + dst.w || y1 < dst.y + dst.h) {
            int w = 0, h = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
            // The visible share of the picture on each axis, from its left (top) edge, turned
            // round where the picture is mirrored on that axis.
            float u0 = (x0 - dst.x) / dst.w, u1 = (x1 - dst.x) / dst.w;
            float v0 = (y0 - dst.y) / dst.h, v1 = (y1 - dst.y) / dst.h;
            if (flip & SDL_FLIP_HORIZONTAL) std::tie(u0, u1) = std::pair(1 - u1, 1 - u0);
            if (flip & SDL_FLIP_VERTICAL) std::tie(v0, v1) = std::pair(1 - v1, 1 - v0);
            part.x = static_cast<int>(std::lround(u0 * static_cast<float>(w)));
            part.y = static_cast<int>(std::lround(v0 * static_cast<float>(h)));
            part.w =
                std::max(1, static_cast<int>(std::lround(u1 * static_cast<float>(w))) - part.x);
            part.h =
                std::max(1, static_cast<int>(std::lround(v1 * static_cast<float>(h))) - part.y);
            src = &part;
            dst = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
        }
    }
    SDL_SetTextureColorMod(tex, color_.r, color_.g, color_.b);
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::clamp(color_.a * ctx.alpha, 0.0f, 255.0f)));
    // The plain copy is the software renderer's fast path; turned or flipped pictures need Ex.
    if (ctx.worldRotation == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(ctx.renderer(), tex, src, &dst);
    else
        SDL_RenderCopyExF(ctx.renderer(), tex, src, &dst, -ctx.worldRotation, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

}  // namespace eng
