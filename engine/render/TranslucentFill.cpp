#include "engine/render/TranslucentFill.h"

#include <algorithm>

namespace eng {

TranslucentFill& TranslucentFill::instance() {
    static TranslucentFill fills;
    return fills;
}

void TranslucentFill::clear() {
    for (const Strip& s : strips_)
        SDL_DestroyTexture(s.texture);
    strips_.clear();
    renderer_ = nullptr;
}

SDL_Texture* TranslucentFill::stripFor(SDL_Renderer* renderer, Color color, int width) {
    if (renderer != renderer_) {
        // Strips of another renderer are not ours to destroy any more: it took them with it.
        strips_.clear();
        renderer_ = renderer;
    }
    const uint32_t rgb = (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
    ++uses_;
    for (Strip& s : strips_)
        if (s.rgb == rgb && s.width >= width) {
            s.lastUse = uses_;
            return s.texture;
        }
    // No alpha channel: a see-through copy of an opaque picture is SDL's fast blend.
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                       width, kStripHeight);
    if (!t) return nullptr;
    const std::vector<uint32_t> pixels(static_cast<size_t>(width) * kStripHeight, rgb);
    SDL_UpdateTexture(t, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A narrower strip of the same colour, or the one unused longest when there are too many.
    auto old = std::find_if(strips_.begin(), strips_.end(),
                            [rgb](const Strip& s) { return s.rgb == rgb; });
    if (old == strips_.end() && strips_.size() >= kMaxStrips)
        old = std::min_element(strips_.begin(), strips_.end(), [](const Strip& a, const Strip& b) {
            return a.lastUse < b.lastUse;
        });
    if (old != strips_.end()) {
        SDL_DestroyTexture(old->texture);
        *old = Strip{rgb, width, t, uses_};
    } else {
        strips_.push_back(Strip{rgb, width, t, uses_});
    }
    return t;
}

bool TranslucentFill::fill(SDL_Renderer* renderer, const SDL_FRect& rect, Color color, uint8_t a,
                           int screenWidth, int screenHeight) {
    // The pixels SDL_RenderFillRectF would cover (it truncates), cut to the screen.
    const int x0 = std::max(0, static_cast<int>(rect.x));
    const int y0 = std::max(0, static_cast<int>(rect.y));
    const int x1 =
        std::min(screenWidth, static_cast<int>(rect.x) + std::max(1, static_cast<int>(rect.w)));
    const int y1 =
        std::min(screenHeight, static_cast<int>(rect.y) + std::max(1, static_cast<int>(rect.h)));
    if (x1 <= x0 || y1 <= y0) return true;
    SDL_Texture* strip = stripFor(renderer, color, screenWidth);
    if (!strip) return false;
    SDL_SetTextureAlphaMod(strip, a);
    for (int y = y0; y < y1; y += kStripHeight) {
        const int h = std::min(kStripHeight, y1 - y);
        const SDL_Rect src{0, 0, x1 - x0, h};
        const SDL_Rect dst{x0, y, x1 - x0, h};
        SDL_RenderCopy(renderer, strip, &src, &dst);
    }
    return true;
}

}  // namespace eng
