#include "engine/ui/text/SoftEdge.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

namespace {

// A pixel is four premultiplied channels (a, r, g, b) in a row of plain words: the passes below
// touch each one many times, through pointers only.
constexpr std::ptrdiff_t kChannels = 4;

// One box pass of `radius` along a line of `n` pixels `stride` pixels apart, from `in` into
// `out`: the sum of the window slides along, a pixel in and a pixel out at each step, and the
// pixels past either end count as transparent.
void boxLine(const std::uint32_t* in, std::uint32_t* out, int n, std::ptrdiff_t stride,
             int radius) {
    const auto width = static_cast<std::uint32_t>(2 * radius + 1);
    const std::ptrdiff_t step = stride * kChannels;
    std::uint32_t a = 0, r = 0, g = 0, b = 0;
    for (int i = 0; i <= radius && i < n; ++i) {
        const std::uint32_t* p = in + i * step;
        a += p[0];
        r += p[1];
        g += p[2];
        b += p[3];
    }
    for (int i = 0; i < n; ++i) {
        std::uint32_t* o = out + i * step;
        o[0] = a / width;
        o[1] = r / width;
        o[2] = g / width;
        o[3] = b / width;
        if (const int next = i + radius + 1; next < n) {
            const std::uint32_t* p = in + next * step;
            a += p[0];
            r += p[1];
            g += p[2];
            b += p[3];
        }
        if (const int last = i - radius; last >= 0) {
            const std::uint32_t* p = in + last * step;
            a -= p[0];
            r -= p[1];
            g -= p[2];
            b -= p[3];
        }
    }
}

}  // namespace

TextSurfacePtr softened(SDL_Surface* src, int radius) {
    if (!src || radius <= 0 || src->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    const int w = src->w + 2 * radius, h = src->h + 2 * radius;
    TextSurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    const auto size = static_cast<size_t>(w) * static_cast<size_t>(h) * kChannels;
    std::vector<std::uint32_t> first(size), second(size);
    std::uint32_t* const a = first.data();
    std::uint32_t* const b = second.data();
    for (int y = 0; y < src->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * src->pitch);
        std::uint32_t* to = a + (static_cast<std::ptrdiff_t>(y + radius) * w + radius) * kChannels;
        for (int x = 0; x < src->w; ++x, to += kChannels) {
            const std::uint32_t p = row[x];
            const std::uint32_t al = p >> 24;
            to[0] = al * 255;
            to[1] = ((p >> 16) & 0xFF) * al;
            to[2] = ((p >> 8) & 0xFF) * al;
            to[3] = (p & 0xFF) * al;
        }
    }
    // Each of the three passes spreads a third of the radius, so the whole blur reaches it.
    const int step = std::max(1, radius / 3);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * w * kChannels;
            boxLine(a + at, b + at, w, 1, step);
        }
        for (int x = 0; x < w; ++x) {
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(x) * kChannels;
            boxLine(b + at, a + at, h, w, step);
        }
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * out->pitch);
        const std::uint32_t* p = a + static_cast<std::ptrdiff_t>(y) * w * kChannels;
        for (int x = 0; x < w; ++x, p += kChannels) {
            const std::uint32_t al = p[0] / 255;
            if (al == 0) {
                row[x] = 0;
                continue;
            }
            row[x] = (std::min<std::uint32_t>(255, al * 4) << 24) |
                     (std::min<std::uint32_t>(255, p[1] / al) << 16) |
                     (std::min<std::uint32_t>(255, p[2] / al) << 8) |
                     std::min<std::uint32_t>(255, p[3] / al);
        }
    }
    return out;
}

}  // namespace eng
