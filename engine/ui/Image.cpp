#include "engine/ui/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FrameDirty.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RoundPictures.h"
#include "engine/render/TranslucentFill.h"

namespace eng {

void Image::setSprite(std::shared_ptr<Picture> picture) {
    if (picture == sprite_) return;
    sprite_ = std::move(picture);
    markLayoutChanged();
}

void Image::setSpriteByName(const std::string& name) {
    setSprite(PictureCache::instance().get(name));
}

void Image::setPreserveAspect(bool on) {
    if (on == preserveAspect_) return;
    preserveAspect_ = on;
    markLayoutChanged();
}

void Image::setSliceBorder(int left, int bottom, int right, int top) {
    border_[0] = left;
    border_[1] = bottom;
    border_[2] = right;
    border_[3] = top;
    markLayoutChanged();
}

void Image::setSliceScale(float s) {
    sliceScale_ = s;
    markLayoutChanged();
}

namespace {
Uint8 mulAlpha(uint8_t a, float alpha) {
    return static_cast<Uint8>(std::clamp(a * alpha, 0.0f, 255.0f));
}

// A large plain panel from its ring copy: the corners as they are, the one-pixel edges
// stretched along, the middle filled with its colour, tinted as the copy is.
void drawRing(SDL_Renderer* r, const Picture::SlicedCopy& c, const SDL_FRect& dst, Color tint,
              Uint8 alpha) {
    const int tw = c.left + 1 + c.right, th = c.top + 1 + c.bottom;
    const int sx[4] = {0, c.left, c.left + 1, tw};
    const int sy[4] = {0, c.top, c.top + 1, th};
    const float dx[4] = {dst.x, dst.x + c.left, dst.x + dst.w - c.right, dst.x + dst.w};
    const float dy[4] = {dst.y, dst.y + c.top, dst.y + dst.h - c.bottom, dst.y + dst.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const SDL_Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            const SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if ((i == 1 && j == 1) || s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            SDL_RenderCopyF(r, c.texture, &s, &d);
        }
    const SDL_FRect middle{dx[1], dy[1], dx[2] - dx[1], dy[2] - dy[1]};
    const auto channel = [&](int shift, uint8_t mod) {
        return static_cast<Uint8>(((c.middle >> shift) & 0xFF) * mod / 255);
    };
    const Uint8 a = channel(24, alpha);
    if (a == 0 || middle.w <= 0 || middle.h <= 0) return;
    SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, channel(16, tint.r), channel(8, tint.g), channel(0, tint.b), a);
    SDL_RenderFillRectF(r, &middle);
}
}  // namespace

void Image::draw(RenderContext& ctx) {
    const Uint8 a = mulAlpha(color_.a, ctx.alpha);
    if (a == 0) return;
    SDL_Renderer* r = ctx.renderer();
    SDL_FRect dst = ctx.toScreen(ctx.worldRect);
    if (!sprite_ && ctx.roundMask) {
        // A plain colour inside a round mask is a disc.
        const std::shared_ptr<Picture>& disc = RoundPictures::instance().disc();
        if (!disc) return;
        SDL_Texture* tex = ctx.softwareRenderer()
                               ? disc->textureAt(r, static_cast<int>(std::lround(dst.w)),
                                                 static_cast<int>(std::lround(dst.h)))
                               : disc->texture(r);
        if (!tex) return;
        SDL_SetTextureColorMod(tex, color_.r, color_.g, color_.b);
        SDL_SetTextureAlphaMod(tex, a);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(r, tex, nullptr, &dst);
        return;
    }
    if (!sprite_) {
        if (a < 255 && ctx.softwareRenderer() &&
            TranslucentFill::instance().fill(r, dst, color_, a, ctx.screenWidth(),
                                             ctx.screenHeight()))
            return;
        // An opaque colour is a plain fill: blending it would only cost time.
        SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, color_.r, color_.g, color_.b, a);
        SDL_RenderFillRectF(r, &dst);
        return;
    }
    const bool sliced = border_[0] || border_[1] || border_[2] || border_[3];
    // The picture's size comes from its file's header: placing it decodes nothing.
    if (preserveAspect_ && sprite_->width() > 0 && sprite_->height() > 0) {
        const float pictureAspect = static_cast<float>(sprite_->width()) / sprite_->height();
        const float boxAspect = dst.w / std::max(dst.h, 1.0f);
        if (pictureAspect > boxAspect) {
            const float h = dst.w / pictureAspect;
            dst.y += (dst.h - h) / 2;
            dst.h = h;
        } else {
            const float w = dst.h * pictureAspect;
            dst.x += (dst.w - w) / 2;
            dst.w = w;
        }
    }
    // Software renderers pay dearly for scaled blended copies: draw a copy made at this size,
    // in whole pixels, so that the copy is a plain blit.
    if (ctx.softwareRenderer())
        dst = SDL_FRect{std::round(dst.x), std::round(dst.y), std::round(dst.w), std::round(dst.h)};
    if (!picturesReady(ctx, dst, sliced)) return;
    std::shared_ptr<Picture> pic = sprite_;
    if (ctx.roundMask)
        pic = roundAtDrawnSize(ctx, sliced)
                  ? RoundPictures::instance().roundAt(sprite_, static_cast<int>(dst.w),
                                                      static_cast<int>(dst.h))
                  : RoundPictures::instance().roundOf(sprite_);
    if (ctx.softwareRenderer() && sliced) {
        // The nine pieces put together once at the drawn size, then copied whole: nine scaled,
        // blended copies per frame cost several times more on a software renderer.
        const Picture::SlicedCopy copy =
            pic->slicedAt(r, static_cast<int>(dst.w), static_cast<int>(dst.h), slices(ctx));
        if (SDL_Texture* wholeTex = copy.texture) {
            SDL_SetTextureColorMod(wholeTex, color_.r, color_.g, color_.b);
            SDL_SetTextureAlphaMod(wholeTex, a);
            SDL_SetTextureBlendMode(wholeTex, SDL_BLENDMODE_BLEND);
            if (copy.ring)
                drawRing(r, copy, dst, color_, a);
            else
                SDL_RenderCopyF(r, wholeTex, nullptr, &dst);
            return;
        }
    }
    SDL_Texture* tex = nullptr;
    if (!sliced && scaledCopy(*pic, ctx, dst)) {
        tex = pic->textureAt(r, static_cast<int>(std::lround(dst.w)),
                             static_cast<int>(std::lround(dst.h)));
    } else {
        tex = pic->texture(r);
    }
    if (!tex) return;
    SDL_SetTextureColorMod(tex, color_.r, color_.g, color_.b);
    SDL_SetTextureAlphaMod(tex, a);
    SDL_SetTextureBlendMode(tex,
                            pic->opaque() && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!sliced) {
        if (ctx.worldRotation != 0) {
            const SDL_FPoint center{dst.w * ctx.pivot.x, dst.h * (1 - ctx.pivot.y)};
            SDL_RenderCopyExF(r, tex, nullptr, &dst, -ctx.worldRotation, &center, SDL_FLIP_NONE);
        } else {
            SDL_RenderCopyF(r, tex, nullptr, &dst);
        }
        return;
    }
    // Nine pieces: corners keep their size, edges stretch one way, the middle both.
    const int pw = pic->width(), ph = pic->height();
    const int L = border_[0], B = border_[1], R = border_[2], T = border_[3];
    const float k = sliceScale_ * ctx.scale();
    const float dl = std::min(L * k, dst.w / 2), dr = std::min(R * k, dst.w / 2);
    const float dt = std::min(T * k, dst.h / 2), db = std::min(B * k, dst.h / 2);
    const int sx[4] = {0, L, pw - R, pw};
    const int sy[4] = {0, T, ph - B, ph};
    const float dx[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
    const float dy[4] = {dst.y, dst.y + dt, dst.y + dst.h - db, dst.y + dst.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const SDL_Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            const SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            SDL_RenderCopyF(r, tex, &s, &d);
        }
}

bool Image::scaledCopy(const Picture& pic, const RenderContext& ctx, const SDL_FRect& dst) {
    return ctx.softwareRenderer() || pic.drawnMuchSmaller(static_cast<int>(std::lround(dst.w)),
                                                          static_cast<int>(std::lround(dst.h)));
}

bool Image::picturesReady(RenderContext& ctx, const SDL_FRect& dst, bool sliced) {
    PictureCache& cache = PictureCache::instance();
    if (!cache.decodeInBackground()) return true;  // decoded in this frame if need be
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    bool ready = false;
    if (ctx.roundMask) {
        ready = (roundAtDrawnSize(ctx, sliced) ? RoundPictures::instance().hasAt(sprite_, w, h)
                                               : RoundPictures::instance().has(sprite_)) ||
                sprite_->resident();
    } else if (sliced && ctx.softwareRenderer()) {
        ready = sprite_->slicedReadyAt(ctx.renderer(), w, h, slices(ctx));
    } else {
        ready = scaledCopy(*sprite_, ctx, dst)
                    ? sprite_->readyAt(ctx.renderer(), static_cast<int>(std::lround(dst.w)),
                                       static_cast<int>(std::lround(dst.h)))
                    : sprite_->resident();
    }
    if (ready) return true;
    // Its screen was closed and its pixels released: they come back on the loading thread (with
    // the copy of the size drawn here), and the frame waits for them instead of showing the
    // screen without its picture.
    if (!sliced && !ctx.roundMask && ctx.softwareRenderer())
        sprite_->requestDecodeAt(static_cast<int>(std::lround(dst.w)),
                                 static_cast<int>(std::lround(dst.h)));
    else
        sprite_->requestDecode();
    cache.noteMissing();
    return false;
}

bool Image::roundAtDrawnSize(const RenderContext& ctx, bool sliced) {
    // A software renderer draws a copy made at the drawn size anyway: the round one is made so.
    return ctx.softwareRenderer() && !sliced;
}

Picture::Slices Image::slices(const RenderContext& ctx) const {
    return Picture::Slices{{border_[0], border_[1], border_[2], border_[3]},
                           sliceScale_ * ctx.scale()};
}

}  // namespace eng
