#include <gtest/gtest.h>

#include <array>

#include "engine/ui/Mask.h"
#include "tests/ui/UiFixture.h"

namespace {

Uint32 pixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

// Pictures hidden under an opaque full-screen fill are skipped; what the player can see is
// drawn exactly as before.
TEST(CoverCulling, OnlyWhatIsTrulyHiddenIsSkipped) {
    zvtest::UiFixture f;
    auto& under = f.box(*f.canvas, "under", 0, 0, 1080, 1920);
    under.getComponent<eng::Image>()->setColor({0, 0, 255, 255});
    // A mask the size of a box holding a full-screen picture hides nothing outside the box.
    auto& window = f.box(*f.canvas, "window", 100, 100, 200, 200);
    window.addComponent<eng::Mask>();
    window.getComponent<eng::Image>()->setColor({0, 0, 0, 0});
    auto& inside = f.box(window, "inside", -100, -100, 1080, 1920);
    inside.getComponent<eng::Image>()->setColor({255, 0, 0, 255});
    auto& above = f.box(*f.canvas, "above", 500, 500, 100, 100);
    above.getComponent<eng::Image>()->setColor({0, 255, 0, 255});
    f.frame();
    SDL_Surface* s = f.backend.surface();
    const auto rgb = [s](int x, int y) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixelAt(s, x, y), s->format, &r, &g, &b, &a);
        return std::array<int, 3>{r, g, b};
    };
    EXPECT_EQ(rgb(50, 1900), (std::array<int, 3>{0, 0, 255})) << "outside the masked cover";
    EXPECT_EQ(rgb(200, 1720), (std::array<int, 3>{255, 0, 0})) << "inside the mask";
    EXPECT_EQ(rgb(550, 1370), (std::array<int, 3>{0, 255, 0})) << "above everything";

    // An opaque full-screen fill over all of it: only what lies above it is seen.
    auto& cover = f.box(*f.canvas, "cover", 0, 0, 1080, 1920);
    cover.getComponent<eng::Image>()->setColor({255, 255, 0, 255});
    cover.setSiblingIndex(2);  // above the window, under the green box
    f.frame();
    EXPECT_EQ(rgb(50, 1900), (std::array<int, 3>{255, 255, 0}));
    EXPECT_EQ(rgb(200, 1720), (std::array<int, 3>{255, 255, 0}));
    EXPECT_EQ(rgb(550, 1370), (std::array<int, 3>{0, 255, 0}));
    // A cover that lets light through hides nothing.
    cover.getComponent<eng::Image>()->setColor({255, 255, 0, 128});
    f.frame();
    EXPECT_NE(rgb(50, 1900), (std::array<int, 3>{255, 255, 0}));
}

}  // namespace
