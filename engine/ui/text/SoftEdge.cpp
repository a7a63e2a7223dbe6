#include "engine/ui/text/SoftEdge.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace eng {

namespace {

using Pixel = std::array<std::uint32_t, 4>;  // premultiplied a, r, g, b

// One box pass of `radius` along a line of `n` pixels `stride` apart, from `in` into `out`.
void boxLine(const Pixel* in, Pixel* out, int n, int stride, int radius) {
    const int width = 2 * radius + 1;
    Pixel sum{};
    const auto at = [&](int i) -> const Pixel& {
        static const Pixel kNone{};
        return i < 0 || i >= n ? kNone : in[static_cast<std::ptrdiff_t>(i) * stride];
    };
    for (int i = -radius; i <= radius; ++i)
        for (int c = 0; c < 4; ++c)
            sum[c] += at(i)[c];
    for (int i = 0; i < n; ++i) {
        Pixel& o = out[static_cast<std::ptrdiff_t>(i) * stride];
        for (int c = 0; c < 4; ++c)
            o[c] = sum[c] / static_cast<std::uint32_t>(width);
        for (int c = 0; c < 4; ++c)
            sum[c] += at(i + radius + 1)[c] - at(i - radius)[c];
    }
}

}  // namespace

TextSurfacePtr softened(SDL_Surface* src, int radius) {
    if (!src || radius <= 0 || src->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    const int w = src->w + 2 * radius, h = src->h + 2 * radius;
    TextSurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    std::vector<Pixel> a(static_cast<size_t>(w) * h), b(a.size());
    for (int y = 0; y < src->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * src->pitch);
        for (int x = 0; x < src->w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t al = p >> 24;
            a[static_cast<size_t>(y + radius) * w + x + radius] = {
                al * 255, ((p >> 16) & 0xFF) * al, ((p >> 8) & 0xFF) * al, (p & 0xFF) * al};
        }
    }
    // Each of the three passes spreads a third of the radius, so the whole blur reaches it.
    const int step = std::max(1, radius / 3);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxLine(&a[static_cast<size_t>(y) * w], &b[static_cast<size_t>(y) * w], w, 1, step);
        for (int x = 0; x < w; ++x)
            boxLine(&b[static_cast<size_t>(x)], &a[static_cast<size_t>(x)], h, w, step);
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < w; ++x) {
            const Pixel& p = a[static_cast<size_t>(y) * w + x];
            const std::uint32_t al = p[0] / 255;
            if (al == 0) {
                row[x] = 0;
                continue;
            }
            const auto channel = [&](int c) { return std::min<std::uint32_t>(255, p[c] / al); };
            row[x] = (std::min<std::uint32_t>(255, al * 4) << 24) | (channel(1) << 16) |
                     (channel(2) << 8) | channel(3);
        }
    }
    return out;
}

}  // namespace eng
