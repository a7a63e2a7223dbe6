/*
 * Cuts pictures to an ellipse by lowering the alpha of an ARGB8888 copy, and keeps the results in
 * two maps: one for full-size cuts, one keyed by drawn size as well. Both maps use the source's
 * address as key and hold the source weakly but the round copy strongly. When no copy can be made,
 * the square itself is returned and nothing is stored, so a later call tries again.
 */
#include "engine/render/RoundPictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

RoundPictures& RoundPictures::instance() {
    static RoundPictures r;
    return r;
}

const std::shared_ptr<Picture>& RoundPictures::disc() {
    if (!disc_) {
        SDL_Surface* white =
            SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!white) return disc_;
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        auto square = std::make_shared<Picture>("disc", white);
        disc_ = roundOf(square);
        // The square dies with this block, so its entry could never be found validly again; disc_
        // alone keeps the round copy.
        cache_.erase(square.get());
    }
    return disc_;
}

std::shared_ptr<Picture> RoundPictures::roundOf(const std::shared_ptr<Picture>& square) {
    if (!square) return square;
    auto it = cache_.find(square.get());
    // A new picture may get the address of a dead one; the expired check keeps it from being given
    // the dead one's copy.
    if (it != cache_.end() && !it->second.first.expired()) return it->second.second;
    Picture::Pixels pixels = square->pixels();
    if (!pixels) return square;
    auto* src = const_cast<SDL_Surface*>(pixels.surface());
    // A plain copy of the pixels (not blended onto anything).
    SDL_Surface* out = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!out) return square;
    SDL_LockSurface(out);
    const float cx = out->w / 2.0f, cy = out->h / 2.0f;
    for (int y = 0; y < out->h; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            const float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy;
            // Squared distance from the centre, scaled so that the outline lies at 1 whatever the
            // proportions.
            const float d = dx * dx + dy * dy;
            // A one-pixel soft edge keeps the circle from looking jagged.
            const float edge = 1.0f - (d - 1.0f) * cx * 0.5f;
            const float keep = d <= 1.0f ? 1.0f : (edge > 0 ? edge : 0);
            // Byte 3 is the alpha on little-endian machines. With a width of 256, d = 1.01 gives 1
            // - 0.01 * 64 = 0.36 of it.
            row[x * 4 + 3] = static_cast<uint8_t>(row[x * 4 + 3] * (keep > 1 ? 1 : keep));
        }
    }
    SDL_UnlockSurface(out);
    auto round = std::make_shared<Picture>(square->name() + "#round", out);
    cache_[square.get()] = {square, round};
    return round;
}

std::shared_ptr<Picture> RoundPictures::roundAt(const std::shared_ptr<Picture>& square, int w,
                                                int h) {
    if (!square || w <= 0 || h <= 0) return square;
    auto it = sized_.find({square.get(), w, h});
    if (it != sized_.end() && !it->second.first.expired()) return it->second.second;
    Picture::Pixels pixels = square->pixels();
    if (!pixels) return square;
    auto* src = const_cast<SDL_Surface*>(pixels.surface());
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return square;
    // Scaled as a drawn copy of the square is (the same filter), then cut.
    if ((src->w == w && src->h == h ? SDL_BlitSurface(src, nullptr, out, nullptr)
                                    : SDL_SoftStretchLinear(src, nullptr, out, nullptr)) != 0) {
        // No picture has taken the new surface yet, so it must be freed here.
        SDL_FreeSurface(out);
        return square;
    }
    SDL_LockSurface(out);
    // Each pixel keeps the part of it inside the ellipse, from its distance to the edge in
    // pixels: a smooth edge at any drawn size.
    const float rx = w / 2.0f, ry = h / 2.0f;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(out->pixels) + y * out->pitch;
        const float dy = (y + 0.5f - ry) / ry;
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - rx) / rx;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float outside = (d - 1.0f) * std::min(rx, ry);
            // A centre on the outline keeps half. At 100 x 100, d = 1.004 lies 0.2 pixels outside
            // and keeps 0.3, so alpha 200 becomes 60.
            const float keep = std::clamp(0.5f - outside, 0.0f, 1.0f);
            row[x * 4 + 3] = static_cast<uint8_t>(std::lround(row[x * 4 + 3] * keep));
        }
    }
    SDL_UnlockSurface(out);
    auto round = std::make_shared<Picture>(square->name() + "#round", out);
    sized_[{square.get(), w, h}] = {square, round};
    return round;
}

void RoundPictures::dropUnusedSince(uint64_t frame) {
    // A copy last used in `frame` itself stays. The disc is in neither map, so it outlives this
    // sweep.
    const auto unused = [&](const auto& entry) {
        return entry.second.first.expired() || entry.second.second->lastUse() < frame;
    };
    std::erase_if(cache_, unused);
    std::erase_if(sized_, unused);
}

}  // namespace eng
