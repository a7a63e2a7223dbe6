#include "engine/ui/text/SurfaceBlend.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

namespace {

std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d, std::uint32_t opacity) {
    const std::uint32_t sa = ((s >> 24) * opacity + 127) / 255;
    if (sa == 0) return d;
    const std::uint32_t da = d >> 24;
    if (sa == 255 || da == 0) return (sa << 24) | (s & 0x00FFFFFF);
    // Weights in 1/65025 units: source sa*255, destination da*(255-sa).
    const std::uint32_t ws = sa * 255;
    const std::uint32_t wd = da * (255 - sa);
    const std::uint32_t total = ws + wd;
    auto channel = [&](int shift) {
        const std::uint32_t sc = (s >> shift) & 0xFF;
        const std::uint32_t dc = (d >> shift) & 0xFF;
        return ((sc * ws + dc * wd + total / 2) / total) << shift;
    };
    const std::uint32_t outA = (total + 127) / 255;
    return (outA << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

void blendOver(SDL_Surface* src, SDL_Surface* dst, int x, int y, std::uint8_t opacity) {
    if (src == nullptr || dst == nullptr || opacity == 0) return;
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        dst->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return;
    }
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(dst->w, x + src->w);
    const int y1 = std::min(dst->h, y + src->h);
    if (x0 >= x1 || y0 >= y1) return;
    SDL_LockSurface(src);
    SDL_LockSurface(dst);
    for (int row = y0; row < y1; ++row) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(src->pixels) + (row - y) * src->pitch);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) +
                                                     row * dst->pitch);
        for (int col = x0; col < x1; ++col)
            out[col] = blendPixel(in[col - x], out[col], opacity);
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
}

}  // namespace eng
