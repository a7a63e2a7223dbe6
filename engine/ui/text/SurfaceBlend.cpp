/*
 * Blends one pixel surface onto another in software, for ARGB8888 surfaces with straight alpha.
 * Both entry points check the formats, clip the source's rectangle to the destination, lock the
 * two surfaces and walk the shared rows. They differ in the inner step: blendOver mixes each pixel
 * with what is already there, while copyOnto overwrites it. Coordinates run in destination space,
 * and the source position is found by subtracting the placement offset.
 */
#include "engine/ui/text/SurfaceBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d, std::uint32_t opacity) {
    // Scales the source alpha by the opacity, rounded to nearest: alpha 200 at opacity 128 gives
    // (25600 + 127) / 255 = 100.
    const std::uint32_t sa = ((s >> 24) * opacity + 127) / 255;
    // Must come before the division below: with both alphas 0, total would be 0.
    if (sa == 0) return d;
    const std::uint32_t da = d >> 24;
    if (sa == 255 || da == 0) return (sa << 24) | (s & 0x00FFFFFF);
    // Weights in 1/65025 units: source sa*255, destination da*(255-sa).
    const std::uint32_t ws = sa * 255;
    const std::uint32_t wd = da * (255 - sa);
    // Dividing by the summed weights keeps the result's colour straight. White at alpha 128 over
    // opaque black has weights 32640 and 32385, total 65025, and gives channel 128 with alpha 255.
    const std::uint32_t total = ws + wd;
    auto channel = [&](int shift) {
        const std::uint32_t sc = (s >> shift) & 0xFF;
        const std::uint32_t dc = (d >> shift) & 0xFF;
        return ((sc * ws + dc * wd + total / 2) / total) << shift;
    };
    const std::uint32_t outA = (total + 127) / 255;
    return (outA << 24) | channel(16) | channel(8) | channel(0);
}

// The part of `src` placed at (x, y) that lies inside `dst`, in destination coordinates.
struct Overlap {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// A 10 pixel wide source at x = -4 on an 8 pixel wide destination gives columns 0 to 6 (end
// excluded), read from source columns 4 to 9. A source wholly outside gives x0 >= x1 or y0 >= y1,
// which empty() reports.
Overlap overlapOf(const SDL_Surface* src, const SDL_Surface* dst, int x, int y) {
    return {std::max(0, x), std::max(0, y), std::min(dst->w, x + src->w),
            std::min(dst->h, y + src->h)};
}

bool bothArgb(const SDL_Surface* src, const SDL_Surface* dst) {
    return src != nullptr && dst != nullptr && src->format->format == SDL_PIXELFORMAT_ARGB8888 &&
           dst->format->format == SDL_PIXELFORMAT_ARGB8888;
}

// Steps in bytes before the cast, because pitch is in bytes and may be larger than the width times
// 4.
const std::uint32_t* sourceRow(const SDL_Surface* src, int row) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) +
                                                  row * src->pitch);
}

std::uint32_t* destinationRow(SDL_Surface* dst, int row) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) +
                                            row * dst->pitch);
}

}  // namespace

void blendOver(SDL_Surface* src, SDL_Surface* dst, int x, int y, std::uint8_t opacity) {
    if (!bothArgb(src, dst) || opacity == 0) return;
    const Overlap area = overlapOf(src, dst, x, y);
    if (area.empty()) return;
    SDL_LockSurface(src);
    SDL_LockSurface(dst);
    for (int row = area.y0; row < area.y1; ++row) {
        const std::uint32_t* in = sourceRow(src, row - y);
        std::uint32_t* out = destinationRow(dst, row);
        for (int col = area.x0; col < area.x1; ++col) {
            out[col] = blendPixel(in[col - x], out[col], opacity);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
}

// Replaces the destination's pixels, including where the source is transparent, so anything drawn
// there earlier is lost.
void copyOnto(SDL_Surface* src, SDL_Surface* dst, int x, int y, std::uint8_t opacity) {
    if (!bothArgb(src, dst) || opacity == 0) return;
    const Overlap area = overlapOf(src, dst, x, y);
    if (area.empty()) return;
    SDL_LockSurface(src);
    SDL_LockSurface(dst);
    const std::size_t bytes = static_cast<std::size_t>(area.x1 - area.x0) * 4;
    for (int row = area.y0; row < area.y1; ++row) {
        const std::uint32_t* in = sourceRow(src, row - y);
        std::uint32_t* out = destinationRow(dst, row);
        if (opacity == 255) {
            std::memcpy(out + area.x0, in + (area.x0 - x), bytes);
            continue;
        }
        // Uses the same alpha rounding as blendPixel, so both routes give a visible pixel the same
        // value over a transparent destination.
        for (int col = area.x0; col < area.x1; ++col) {
            const std::uint32_t s = in[col - x];
            const std::uint32_t alpha = ((s >> 24) * opacity + 127) / 255;
            out[col] = (alpha << 24) | (s & 0x00FFFFFF);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
}

}  // namespace eng
