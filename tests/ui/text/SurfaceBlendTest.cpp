/*
 * Checks the two ways of putting one ARGB surface onto another, blending over and copying, on tiny
 * surfaces of a single colour. A surface is filled, the operation runs, and single pixels are read
 * back and compared with values worked out by hand. Both operations must also cut the source to
 * the target when its position is negative or past the edge.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/text/SurfaceBlend.h"
#include "engine/ui/text/TextSurfacePtr.h"

namespace {

eng::TextSurfacePtr filled(int w, int h, Uint32 argb) {
    eng::TextSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, argb);
    return surface;
}

Uint32 pixel(SDL_Surface* surface, int x, int y) {
    // The pitch counts bytes, so it is divided by 4 to step through rows of 32-bit pixels.
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
}

// Compares channel by channel and lets each be off by 1, since eight-bit blending may round either
// way.
void expectNear(Uint32 actual, Uint32 expected) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = (actual >> shift) & 0xFF;
        const int e = (expected >> shift) & 0xFF;
        EXPECT_NEAR(a, e, 1) << std::hex << "actual " << actual << " expected " << expected;
    }
}

TEST(SurfaceBlend, OverUsesStraightAlpha) {
    const struct {
        Uint32 src, dst;
        std::uint8_t opacity;
        Uint32 expected;
    } cases[] = {
        {0x80FF0000, 0x00000000, 255, 0x80FF0000},  // onto nothing: the source as it is
        {0xFFFF0000, 0x800000FF, 255, 0xFFFF0000},  // opaque source covers
        {0x00FF0000, 0x800000FF, 255, 0x800000FF},  // transparent source leaves it
        {0x80FF0000, 0x800000FF, 255, 0xC0AA0055},  // half over half: 3/4 alpha, 2/3 red
        {0xFFFF0000, 0xFF0000FF, 128, 0xFF80007F},  // opacity halves the source
    };
    // Half over half, worked out: alpha is 0.5 + 0.5 * 0.5 = 0.75, or 0xC0; red is 0.5 / 0.75 =
    // 2/3, or 0xAA; blue is 0.25 / 0.75 = 1/3, or 0x55.
    for (const auto& c : cases) {
        auto src = filled(2, 2, c.src);
        auto dst = filled(2, 2, c.dst);
        eng::blendOver(src.get(), dst.get(), 0, 0, c.opacity);
        expectNear(pixel(dst.get(), 1, 1), c.expected);
    }
}

TEST(SurfaceBlend, CopyScalesAlphaAndBothClipToTheTarget) {
    auto src = filled(4, 4, 0xFF00FF00);
    auto dst = filled(4, 4, 0x00000000);
    // The source covers x from -2 to 1 and y from 3 to 6, so just (0,3) and (1,3) land in the
    // target. Opacity 128 brings alpha down to 0x80 and leaves the green at full strength.
    eng::copyOnto(src.get(), dst.get(), -2, 3, 128);
    expectNear(pixel(dst.get(), 0, 3), 0x8000FF00);
    expectNear(pixel(dst.get(), 1, 3), 0x8000FF00);
    EXPECT_EQ(pixel(dst.get(), 2, 3), 0u);
    EXPECT_EQ(pixel(dst.get(), 0, 2), 0u);

    // Now x runs from 3 to 6 and y from -3 to 0, which leaves the one corner pixel (3,0).
    eng::blendOver(src.get(), dst.get(), 3, -3, 255);
    EXPECT_EQ(pixel(dst.get(), 3, 0), 0xFF00FF00u);
    EXPECT_EQ(pixel(dst.get(), 3, 1), 0u);
    eng::blendOver(src.get(), dst.get(), 10, 10, 255);  // wholly outside: nothing
    eng::copyOnto(src.get(), dst.get(), -10, 0, 255);
    EXPECT_EQ(pixel(dst.get(), 0, 0), 0u);
}

}  // namespace
