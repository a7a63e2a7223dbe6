// A see-through colour (a dialog's dim layer, a camera filter's tint) blends over what lies
// under it exactly where its rectangle is, also past the screen's edges and inside a mask.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "engine/ui/Mask.h"
#include "tests/ui/UiFixture.h"

namespace {

std::array<int, 3> Rgb(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b, &a);
    return {r, g, b};
}

TEST(TranslucentFill, BlendsWhereItsRectangleIsAndNowhereElse) {
    zvtest::UiFixture f;
    auto& fondo = f.box(*f.canvas, "Fondo", 0, 0, 1080, 1920);
    fondo.getComponent<eng::Image>()->setColor({10, 200, 90, 255});
    // Reaching past the left and bottom edges of the screen.
    auto& tinte = f.box(*f.canvas, "Tinte", -100, -100, 700, 1100);
    tinte.getComponent<eng::Image>()->setColor({245, 166, 35, 48});
    // Inside a mask that shows only its lower-left quarter.
    auto& ventana = f.box(*f.canvas, "Ventana", 700, 1400, 100, 100);
    ventana.addComponent<eng::Mask>();
    ventana.getComponent<eng::Image>()->setColor({0, 0, 0, 0});
    auto& dentro = f.box(ventana, "Dentro", 0, 0, 200, 200);
    dentro.getComponent<eng::Image>()->setColor({0, 0, 0, 140});
    f.frame();
    SDL_Surface* s = f.backend.surface();
    auto mezcla = [](std::array<int, 3> c, int a, std::array<int, 3> d) {
        std::array<int, 3> m{};
        for (size_t i = 0; i < 3; ++i)
            m[i] = (c[i] * a + d[i] * (255 - a)) / 255;
        return m;
    };
    const std::array<int, 3> base{10, 200, 90};
    auto cerca = [](std::array<int, 3> a, std::array<int, 3> b) {
        for (size_t i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 1) return false;
        return true;
    };
    struct Punto {
        int x, y;  // screen pixels, y down
        std::array<int, 3> esperado;
    };
    const Punto puntos[] = {
        {0, 1919, mezcla({245, 166, 35}, 48, base)},   // the screen's corner under the tint
        {598, 921, mezcla({245, 166, 35}, 48, base)},  // just inside its top right corner
        {602, 921, base},                              // just right of it
        {598, 917, base},                              // just above it
        {710, 510, mezcla({0, 0, 0}, 140, base)},      // inside the mask
        {710, 410, base},                              // the rest of the dim box, masked out
        {850, 510, base},
    };
    for (const Punto& p : puntos)
        EXPECT_TRUE(cerca(Rgb(s, p.x, p.y), p.esperado))
            << p.x << "," << p.y << ": " << Rgb(s, p.x, p.y)[0] << " " << Rgb(s, p.x, p.y)[1] << " "
            << Rgb(s, p.x, p.y)[2];
}

}  // namespace
