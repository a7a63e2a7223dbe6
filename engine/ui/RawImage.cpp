#include "engine/ui/RawImage.h"

#include <SDL.h>

#include <algorithm>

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
    SDL_SetTextureColorMod(tex, color_.r, color_.g, color_.b);
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::clamp(color_.a * ctx.alpha, 0.0f, 255.0f)));
    // The plain copy is the software renderer's fast path; turned or flipped pictures need Ex.
    if (ctx.worldRotation == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(ctx.renderer(), tex, nullptr, &dst);
    else
        SDL_RenderCopyExF(ctx.renderer(), tex, nullptr, &dst, -ctx.worldRotation, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

}  // namespace eng
