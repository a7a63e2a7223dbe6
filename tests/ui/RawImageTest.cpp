// A raw image (a camera picture, a clip) larger than the screen shows the same part of its
// picture as ever, the right way round or mirrored, now that only that part is scaled.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/ui/RawImage.h"
#include "tests/ui/UiFixture.h"

namespace {

// A 40 x 20 picture of eight 10 x 10 cells: four colours along the top row, four darker ones
// along the bottom row.
class Cuadros : public eng::TextureSource {
  public:
    static constexpr std::array<Uint32, 4> kArriba{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    static Uint32 Abajo(Uint32 c) { return 0xFF000000 | ((c & 0x00FEFEFE) >> 1); }

    SDL_Texture* currentTexture(SDL_Renderer* renderer) override {
        if (tex_) return tex_;
        std::array<Uint32, 40 * 20> px{};
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) {
                const Uint32 c = kArriba[static_cast<size_t>(x / 10)];
                px[static_cast<size_t>(y * 40 + x)] = y < 10 ? c : Abajo(c);
            }
        tex_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 20);
        SDL_UpdateTexture(tex_, nullptr, px.data(), 40 * 4);
        return tex_;
    }
    ~Cuadros() override {
        if (tex_) SDL_DestroyTexture(tex_);
    }

  private:
    SDL_Texture* tex_ = nullptr;
};

Uint32 Pixel(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b, &a);
    return 0xFF000000 | (Uint32(r) << 16) | (Uint32(g) << 8) | b;
}

// Twice as wide as the screen and centred, the picture shows its two middle columns of cells;
// mirrored on an axis, the cells on screen swap along it. Wholly off screen, nothing is drawn.
TEST(RawImage, APictureWiderThanTheScreenShowsItsMiddleEitherWayRound) {
    zvtest::UiFixture f;
    auto fuente = std::make_shared<Cuadros>();
    auto& o = f.canvas->createChild("Camara");
    o.rect().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    o.rect().setSizeDelta({2160, 1920});
    o.addComponent<eng::RawImage>().setSource(fuente);
    const Uint32 verde = Cuadros::kArriba[1], azul = Cuadros::kArriba[2];
    struct Caso {
        eng::Vec2 escala;
        std::array<Uint32, 4> esperado;  // top left, top right, bottom left, bottom right
    };
    const Caso casos[] = {
        {{1, 1}, {verde, azul, Cuadros::Abajo(verde), Cuadros::Abajo(azul)}},
        {{-1, 1}, {azul, verde, Cuadros::Abajo(azul), Cuadros::Abajo(verde)}},
        {{1, -1}, {Cuadros::Abajo(verde), Cuadros::Abajo(azul), verde, azul}},
    };
    SDL_Surface* s = f.backend.surface();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.escala.x << " " << c.escala.y);
        o.rect().setLocalScale(c.escala);
        f.frame();
        EXPECT_EQ(Pixel(s, 270, 480), c.esperado[0]);
        EXPECT_EQ(Pixel(s, 810, 480), c.esperado[1]);
        EXPECT_EQ(Pixel(s, 270, 1440), c.esperado[2]);
        EXPECT_EQ(Pixel(s, 810, 1440), c.esperado[3]);
        // The edges between cells stay where the whole picture puts them (half the screen).
        EXPECT_EQ(Pixel(s, 530, 480), c.esperado[0]);
        EXPECT_EQ(Pixel(s, 550, 480), c.esperado[1]);
    }
    o.rect().setLocalScale({1, 1});
    o.rect().setAnchoredPosition({3000, 0});
    f.frame();
    EXPECT_NE(Pixel(s, 270, 480), verde);
    EXPECT_NE(Pixel(s, 810, 480), azul);
}

}  // namespace
