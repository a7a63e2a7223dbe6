#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <memory>

#include "engine/render/Picture.h"
#include "engine/ui/Mask.h"
#include "tests/ui/UiFixture.h"

namespace {

// A picture inside a round mask (an avatar) is cut to the circle of its box at whatever size it
// is drawn: the middle is the picture, the corners show what lies below, and the edge blends the
// two so that the circle does not look jagged.
TEST(RoundMask, CutsThePictureToASmoothCircleAtEveryDrawnSize) {
    for (const int side : {37, 112, 256}) {
        zvtest::UiFixture f;
        auto& under = f.box(*f.canvas, "under", 0, 0, 1080, 1920);
        under.getComponent<eng::Image>()->setColor({0, 0, 255, 255});
        auto& mask =
            f.box(*f.canvas, "mask", 100, 100, static_cast<float>(side), static_cast<float>(side));
        mask.addComponent<eng::Mask>().setRound(true);
        mask.getComponent<eng::Image>()->setColor({0, 0, 0, 0});
        auto& face = f.box(mask, "face", 0, 0, static_cast<float>(side), static_cast<float>(side));
        face.rect().setAnchors({0, 0}, {1, 1});
        face.rect().setSizeDelta({0, 0});
        // A red square of another size than the drawn one: drawn scaled.
        SDL_Surface* red =
            SDL_CreateRGBSurfaceWithFormat(0, 256 + 13, 256 + 13, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(red, nullptr);
        SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
        face.getComponent<eng::Image>()->setSprite(std::make_shared<eng::Picture>("red", red));
        f.frame();
        SDL_Surface* s = f.backend.surface();
        // Screen pixels: the box's lower left corner is at (100, 1920 - 100).
        const int left = 100, top = 1920 - 100 - side;
        const auto rgb = [s](int x, int y) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g,
                        &b, &a);
            return std::array<int, 3>{r, g, b};
        };
        const int mid = side / 2;
        EXPECT_EQ(rgb(left + mid, top + mid), (std::array<int, 3>{255, 0, 0})) << side;
        EXPECT_EQ(rgb(left, top), (std::array<int, 3>{0, 0, 255})) << side << ": corner";
        EXPECT_EQ(rgb(left + side - 1, top + side - 1), (std::array<int, 3>{0, 0, 255})) << side;
        // Along the diagonal the circle crosses at 1 - 1/sqrt(2) of the half side from the
        // corner: some pixel there is part picture, part what lies below.
        bool blended = false;
        for (int d = 0; d < mid; ++d) {
            const auto c = rgb(left + d, top + d);
            if (c[0] > 20 && c[0] < 235 && c[2] > 20 && c[2] < 235) blended = true;
        }
        EXPECT_TRUE(blended) << side << ": the edge is soft";
        // The circle reaches the box's edges at their middles, and not beyond.
        EXPECT_GT(rgb(left + 1, top + mid)[0], 128) << side;
        EXPECT_EQ(rgb(left - 1, top + mid), (std::array<int, 3>{0, 0, 255})) << side;
    }
}

}  // namespace
