#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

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

// Pictures wholly under opaque pictures drawn after them (an app's background under its bar
// and its content) are skipped too, never one of which a pixel could still show.
struct Caja {
    float x, y, w, h;
    std::array<Uint8, 4> rgba;
    float rotation = 0;
};
struct CasoTapado {
    const char* nombre;
    std::vector<Caja> cajas;  // drawn in this order; the first is blue
    int saltadas;             // how many the frame skips
    // Screen pixels (from the top left) that must show the first box's blue.
    std::vector<std::array<int, 2>> azules = {};
};

class HiddenByCovers : public ::testing::TestWithParam<CasoTapado> {};

TEST_P(HiddenByCovers, SkipsOnlyWhatNoPixelShows) {
    const CasoTapado& c = GetParam();
    zvtest::UiFixture f;
    for (size_t i = 0; i < c.cajas.size(); ++i) {
        const Caja& k = c.cajas[i];
        auto& o = f.box(*f.canvas, ("box" + std::to_string(i)).c_str(), k.x, k.y, k.w, k.h);
        o.getComponent<eng::Image>()->setColor({k.rgba[0], k.rgba[1], k.rgba[2], k.rgba[3]});
        o.rect().setRotation(k.rotation);
    }
    f.frame();
    EXPECT_EQ(f.ui.hiddenLastFrame(), c.saltadas) << c.nombre;
    SDL_Surface* s = f.backend.surface();
    for (const auto& [x, y] : c.azules) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixelAt(s, x, y), s->format, &r, &g, &b, &a);
        EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{0, 0, 255}))
            << c.nombre << " at " << x << "," << y;
    }
}

constexpr std::array<Uint8, 4> kAzul{0, 0, 255, 255}, kGris{90, 90, 90, 255},
    kVerde{0, 200, 0, 255}, kVelo{0, 200, 0, 128};

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenByCovers,
    ::testing::Values(
        // A panel, its bar and its content tiled edge to edge over it: the panel is not drawn.
        CasoTapado{
            "Tiled",
            {{40, 40, 1000, 1000, kAzul}, {40, 840, 1000, 200, kGris}, {40, 40, 1000, 800, kVerde}},
            1},
        // Tiles meeting inside a pixel row: that row is not surely painted, the panel is drawn.
        CasoTapado{"FractionalEdges",
                   {{40, 40, 1000, 1000, kAzul},
                    {40.4f, 840.6f, 1000, 200, kGris},
                    {39.5f, 39.5f, 1001, 801.1f, kVerde}},
                   0},
        // A gap of one pixel between the tiles shows the panel.
        CasoTapado{
            "Gap",
            {{40, 40, 1000, 1000, kAzul}, {40, 841, 1000, 199, kGris}, {40, 40, 1000, 800, kVerde}},
            0,
            {{500, 1920 - 841}}},
        // A see-through or turned cover hides nothing.
        CasoTapado{"SeeThrough", {{40, 40, 1000, 1000, kAzul}, {0, 0, 1080, 1100, kVelo}}, 0},
        CasoTapado{"Turned", {{400, 400, 100, 100, kAzul}, {300, 300, 300, 300, kGris, 10}}, 0},
        // Partly covered, it is drawn; a small box wholly under a large one is not.
        CasoTapado{"Partly",
                   {{40, 40, 1000, 1000, kAzul}, {40, 40, 1000, 999, kGris}},
                   0,
                   {{500, 1920 - 1040}}},
        CasoTapado{"Small", {{400, 400, 100, 100, kAzul}, {300, 300, 300, 300, kGris}}, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
