#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/platform/Assets.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "tests/platform/TempFolder.h"
#include "tests/ui/UiFixture.h"

namespace {

// A picture is looked for when a screen names it and decoded only when first needed; a file
// that is there but cannot be decoded draws nothing and breaks nothing.
TEST(PictureDecode, LazyAndSafeWithABrokenFile) {
    const auto root = std::filesystem::temp_directory_path() / "zv_pictures";
    std::filesystem::create_directories(root / "images");
    std::ofstream(root / "images" / "broken.png") << "not a png at all";
    eng::Assets::setRoot(root.string());
    eng::PictureCache::instance().clear();

    EXPECT_EQ(eng::PictureCache::instance().get("images/missing.png"), nullptr);
    auto broken = eng::PictureCache::instance().get("images/broken.png");
    ASSERT_NE(broken, nullptr) << "the file is there: the screen loads";
    {
        zvtest::UiFixture f;
        auto& box = f.box(*f.canvas, "box", 0, 0, 200, 200);
        box.getComponent<eng::Image>()->setSprite(broken);
        f.frame();  // drawing decodes it: it fails, and nothing is drawn
        EXPECT_FALSE(broken->decode());
        EXPECT_FALSE(broken->resident());
        EXPECT_EQ(broken->width(), 0);
    }
    eng::PictureCache::instance().clear();
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    std::filesystem::remove_all(root);
}

// Whether every pixel of the surface has a full alpha, one pixel at a time.
bool everyPixelOpaque(SDL_Surface* s) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    bool opaque = true;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            opaque =
                opaque &&
                (static_cast<const Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x] >> 24) == 0xFF;
    SDL_FreeSurface(argb);
    return opaque;
}

// A picture is drawn without blending only when every pixel of it is opaque, so its flag must
// say exactly that: known from a file without an alpha channel, or found in the pixels (rows of
// odd and even widths, a translucent pixel anywhere in them), whichever way the picture is
// decoded (into a surface, straight into a software texture, again after it was released), and
// for a picture made in memory.
TEST(PictureDecode, OpaqueExactlyWhenEveryPixelIs) {
    eng::testing::TempFolder folder;
    const std::filesystem::path root = folder.path();
    std::filesystem::create_directories(root / "images");
    std::vector<std::string> names;
    // Every kind of PNG file.
    for (const auto& e : std::filesystem::directory_iterator(ZV_TEST_DATA_DIR "/png"))
        if (e.path().extension() == ".png" && e.path().filename() != "truncated.png") {
            std::filesystem::copy_file(e.path(), root / "images" / e.path().filename());
            names.push_back("images/" + e.path().filename().string());
        }
    // Pictures with an alpha channel: opaque through, or with one translucent pixel.
    struct Made {
        const char* name;
        int w, h;
        int x, y;  // the translucent pixel (-1: none)
        Uint32 alpha;
    };
    const Made made[] = {
        {"opaque_odd", 7, 3, -1, -1, 0},   {"opaque_even", 8, 3, -1, -1, 0},
        {"opaque_one", 1, 2, -1, -1, 0},   {"last_odd", 7, 3, 6, 2, 0xFE},
        {"last_even", 8, 3, 7, 2, 0x80},   {"row_start_odd", 7, 3, 0, 1, 0},
        {"row_end_odd", 7, 3, 6, 0, 0xFE}, {"middle_even", 8, 3, 3, 1, 0x01},
        {"first_pixel", 5, 1, 0, 0, 0xFE},
    };
    std::vector<SDL_Surface*> surfaces;
    for (const Made& m : made) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, m.w, m.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF336699);
        if (m.x >= 0) {
            const SDL_Rect one{m.x, m.y, 1, 1};
            SDL_FillRect(s, &one, (m.alpha << 24) | 0x336699);
        }
        const std::string name = std::string("images/") + m.name + ".png";
        ASSERT_EQ(IMG_SavePNG(s, (root / name).c_str()), 0) << IMG_GetError();
        names.push_back(name);
        surfaces.push_back(s);
    }
    eng::Assets::setRoot(root.string());
    eng::PictureCache::instance().clear();
    {
        eng::OffscreenBackend backend(64, 64);
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            SDL_Surface* reference = IMG_Load((root / name).c_str());
            ASSERT_NE(reference, nullptr);
            const bool expected = everyPixelOpaque(reference);
            SDL_FreeSurface(reference);
            auto picture = eng::PictureCache::instance().get(name);
            ASSERT_NE(picture, nullptr);
            ASSERT_TRUE(picture->decode());
            EXPECT_EQ(picture->opaque(), expected) << "decoded";
            picture->release();
            ASSERT_NE(picture->texture(backend.renderer()), nullptr);
            EXPECT_EQ(picture->opaque(), expected) << "decoded again, into a texture";
        }
        eng::PictureCache::instance().clear();
        // Straight into a texture the first time.
        for (const std::string& name :
             {std::string("images/last_odd.png"), std::string("images/opaque_odd.png")}) {
            auto picture = eng::PictureCache::instance().get(name);
            ASSERT_NE(picture->texture(backend.renderer()), nullptr);
            EXPECT_EQ(picture->opaque(), name == "images/opaque_odd.png") << name;
        }
        eng::PictureCache::instance().clear();
    }
    for (size_t i = 0; i < surfaces.size(); ++i) {
        SCOPED_TRACE(made[i].name);
        const bool expected = made[i].x < 0;
        eng::Picture inMemory(made[i].name, surfaces[i]);
        EXPECT_EQ(inMemory.opaque(), expected) << "made in memory";
    }
    eng::Assets::setRoot(ZV_CONTENT_DIR);
}

}  // namespace
