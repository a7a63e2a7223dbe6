#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/FrameDirty.h"
#include "engine/platform/Assets.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/platform/TempFolder.h"
#include "tests/ui/UiFixture.h"

namespace {

constexpr Uint32 kLeft = 0xFFD03030;   // opaque red
constexpr Uint32 kRight = 0xFF3050D0;  // opaque blue

// The sum of the pixels of a rectangle of the drawn frame, to compare two drawings of it.
uint64_t checksum(zvtest::UiFixture& f, int x0, int y0, int w, int h) {
    SDL_Surface* s = f.backend.surface();
    uint64_t sum = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            sum = sum * 31 + static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return sum;
}

// A 64 x 32 picture, red on its left half and blue on its right, in a content folder of its own.
class PictureMemory : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = folder_.path();
        std::filesystem::create_directories(root_ / "images");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect left{0, 0, 32, 32}, right{32, 0, 32, 32};
        SDL_FillRect(s, &left, kLeft);
        SDL_FillRect(s, &right, kRight);
        ASSERT_EQ(IMG_SavePNG(s, (root_ / "images" / "halves.png").c_str()), 0);
        SDL_FreeSurface(s);
        eng::Assets::setRoot(root_.string());
        cache().clear();
        budget_ = cache().budget();
    }
    void TearDown() override {
        cache().setBudget(budget_);
        cache().setDecodeInBackground(false);
        cache().clear();
        eng::Assets::setRoot(ZV_CONTENT_DIR);
    }

    static eng::PictureCache& cache() { return eng::PictureCache::instance(); }
    static Uint32 pixelAt(zvtest::UiFixture& f, int x, int y) {
        SDL_Surface* s = f.backend.surface();
        return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] | 0xFF000000;
    }
    // The canvas is 1080 x 1920 units on a 1080 x 1920 surface: one unit is one pixel, y up.
    static void runFrames(zvtest::UiFixture& f, int n) {
        for (int i = 0; i < n; ++i) {
            eng::FrameDirty::mark();
            f.frame();
        }
    }

    eng::testing::TempFolder folder_;
    std::filesystem::path root_;
    size_t budget_ = 0;
};

TEST_F(PictureMemory, DrawnPictureKeepsOneFormAndOnlyTheSizesDrawnLately) {
    zvtest::UiFixture f;
    auto picture = cache().get("images/halves.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 64) << "the size comes from the file before any decoding";
    EXPECT_FALSE(picture->resident());

    auto& box = f.box(*f.canvas, "box", 0, 1920 - 32, 64, 32);
    box.getComponent<eng::Image>()->setSprite(picture);
    runFrames(f, 1);
    EXPECT_EQ(pixelAt(f, 10, 10), kLeft);
    EXPECT_EQ(pixelAt(f, 50, 10), kRight);
    EXPECT_EQ(picture->residentBytes(), 64u * 32 * 4) << "the texture only, not the decoded pixels";

    // Drawn at twice its size from now on: after two seconds only that copy is left.
    box.rect().setSizeDelta({128, 64});
    box.rect().setAnchoredPosition({0, 1920 - 64});
    runFrames(f, 100);
    EXPECT_EQ(pixelAt(f, 20, 20), kLeft);
    EXPECT_EQ(pixelAt(f, 100, 20), kRight);
    EXPECT_EQ(picture->residentBytes(), 128u * 64 * 4);

    // A size animated every frame keeps a few copies, not one per frame.
    for (int i = 0; i < 20; ++i) {
        box.rect().setSizeDelta({static_cast<float>(70 + i), 40});
        runFrames(f, 1);
    }
    EXPECT_LE(picture->residentBytes(), 128u * 64 * 4 + 3u * 89 * 40 * 4);
}

// Drawn only shrunk, on a closed screen the shrunk copy is what stays (the smaller form), not
// the full-size pixels, and the screen comes back with it as it was.
TEST_F(PictureMemory, APictureDrawnShrunkKeepsItsShrunkCopyWhenItsScreenCloses) {
    zvtest::UiFixture f;
    auto picture = cache().get("images/halves.png");
    auto& screen = f.box(*f.canvas, "screen", 0, 1920 - 16, 32, 16);
    screen.getComponent<eng::Image>()->setSprite(picture);
    runFrames(f, 1);
    const uint64_t shown = checksum(f, 0, 0, 32, 16);
    screen.setActive(false);
    runFrames(f, 100);
    EXPECT_EQ(picture->residentBytes(), 32u * 16 * 4);
    screen.setActive(true);
    runFrames(f, 1);
    EXPECT_EQ(checksum(f, 0, 0, 32, 16), shown);
    EXPECT_EQ(pixelAt(f, 5, 5), kLeft);
    EXPECT_EQ(pixelAt(f, 25, 5), kRight);
}

struct Reopen {
    const char* name;
    bool background;
    // The drawn size: the picture's own (64 x 32), or shrunk to half.
    int width = 64;
};

class PictureReopen : public PictureMemory, public ::testing::WithParamInterface<Reopen> {};

TEST_P(PictureReopen, ClosedScreenPicturesAreReleasedAndComeBackWhole) {
    zvtest::UiFixture f;
    cache().setBudget(0);
    cache().setDecodeInBackground(GetParam().background);
    auto picture = cache().get("images/halves.png");
    const int w = GetParam().width, h = w / 2;
    auto& screen = f.box(*f.canvas, "screen", 0, static_cast<float>(1920 - h),
                         static_cast<float>(w), static_cast<float>(h));
    screen.getComponent<eng::Image>()->setSprite(picture);
    runFrames(f, 1);
    if (GetParam().background) {
        // Never decoded yet: it comes in the background too, and the frame waits for it.
        for (int i = 0; i < 500 && !f.ui.drewLastFrame(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));  // a frame's time
            runFrames(f, 1);
        }
    }
    ASSERT_TRUE(f.ui.drewLastFrame());
    EXPECT_EQ(pixelAt(f, w * 3 / 4, h / 3), kRight);
    const uint64_t shown = checksum(f, 0, 0, w, h);

    // On screen, it stays whatever the budget.
    runFrames(f, 90);
    EXPECT_GT(picture->residentBytes(), 0u);

    // Closed for a second and more: its pixels go.
    screen.setActive(false);
    runFrames(f, 70);
    EXPECT_EQ(picture->residentBytes(), 0u);
    EXPECT_EQ(picture->width(), 64) << "its size stays known for layouts";
    EXPECT_EQ(pixelAt(f, w * 3 / 4, h / 3), 0xFF000000u);

    screen.setActive(true);
    runFrames(f, 1);
    int shownAfter = 1;
    if (GetParam().background) {
        EXPECT_FALSE(f.ui.drewLastFrame()) << "the screen is not shown without its picture";
        while (!f.ui.drewLastFrame() && shownAfter < 500) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));  // a frame's time
            runFrames(f, 1);
            ++shownAfter;
        }
    }
    ASSERT_TRUE(f.ui.drewLastFrame());
    EXPECT_EQ(pixelAt(f, w / 6, h / 3), kLeft);
    EXPECT_EQ(pixelAt(f, w * 3 / 4, h / 3), kRight);
    EXPECT_EQ(checksum(f, 0, 0, w, h), shown) << "drawn again as it was";
    if (GetParam().background && w != 64) {
        EXPECT_EQ(picture->residentBytes(), static_cast<size_t>(w) * h * 4)
            << "only the copy the loader made: the whole picture was freed on its thread";
    }
    EXPECT_EQ(eng::PictureLoader::instance().pending(), 0);
}

// Shrunk, the copy of the drawn size is made by the loader with the pixels (in the background)
// or by the frame (in the frame): the same either way.
INSTANTIATE_TEST_SUITE_P(Decoding, PictureReopen,
                         ::testing::Values(Reopen{"InTheFrame", false},
                                           Reopen{"InTheBackground", true},
                                           Reopen{"ShrunkInTheFrame", false, 32},
                                           Reopen{"ShrunkInTheBackground", true, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every picture's pixels, in whatever form (copies made from a picture included).
size_t allPictureBytes() {
    size_t bytes = 0;
    for (const auto& h : eng::Picture::holdings())
        bytes += h.bytes;
    return bytes;
}

TEST_F(PictureMemory, SlicedPanelsShareOneCopyThatGoesWithTheirScreen) {
    zvtest::UiFixture f;
    auto picture = cache().get("images/halves.png");
    auto& screen = f.canvas->createChild("screen");
    screen.rect().setAnchors({0, 0}, {1, 1});
    screen.rect().setSizeDelta({0, 0});
    // Two buttons of one size and one of another, all of the same sliced picture.
    const float sizes[3][2] = {{200, 100}, {200, 100}, {300, 60}};
    for (int i = 0; i < 3; ++i) {
        auto& button =
            f.box(screen, "button", 0, 1920 - 120.0f * (i + 1), sizes[i][0], sizes[i][1]);
        auto* image = button.getComponent<eng::Image>();
        image->setSprite(picture);
        image->setSliceBorder(8, 8, 8, 8);
    }
    runFrames(f, 100);
    EXPECT_EQ(allPictureBytes(), (200u * 100 + 300u * 60) * 4)
        << "one copy per drawn size, held as the picture's own forms";
    EXPECT_EQ(pixelAt(f, 2, 120 - 50), kLeft) << "the left border keeps its colour";
    EXPECT_EQ(pixelAt(f, 197, 120 - 50), kRight) << "and so does the right one";
    const uint64_t before = checksum(f, 0, 0, 300, 360);

    cache().setBudget(0);
    screen.setActive(false);
    runFrames(f, 70);
    EXPECT_EQ(allPictureBytes(), 0u) << "a closed screen's panels let go of their copies";

    screen.setActive(true);
    runFrames(f, 1);
    EXPECT_EQ(checksum(f, 0, 0, 300, 360), before) << "put together again, the same pixels";
}

// A list of thirty panels of thirty sizes, all on screen: each keeps its copy from frame to frame
// (none is put together again every frame), however many sizes that makes.
TEST_F(PictureMemory, EverySizeOnScreenKeepsItsSlicedCopy) {
    zvtest::UiFixture f;
    auto picture = cache().get("images/halves.png");
    size_t expected = 0;
    for (int i = 0; i < 30; ++i) {
        const int w = 100 + i, h = 40;
        auto& row = f.box(*f.canvas, "row", 0, 1920.0f - 50 * (i + 1), w, h);
        row.getComponent<eng::Image>()->setSprite(picture);
        row.getComponent<eng::Image>()->setSliceBorder(8, 8, 8, 8);
        expected += static_cast<size_t>(w) * h * 4;
    }
    runFrames(f, 100);
    EXPECT_EQ(allPictureBytes(), expected);
}

// A large panel whose edges and middle are plain is drawn from a ring of its corners: the same
// pixels as the whole copy of a panel with a pattern in it, for a few kilobytes. Both drawn at
// 1000 x 600 with a 16-pixel border, from 64 x 64 pictures: one rounded-looking card (plain
// stretch), one with a stripe across its middle (not plain).
TEST_F(PictureMemory, LargePlainPanelsAreDrawnFromARingOfTheirCorners) {
    const Uint32 edge = 0xFF204060, inside = 0xFFE0E8F0, stripe = 0xFF00FF00;
    for (int patterned = 0; patterned < 2; ++patterned) {
        SCOPED_TRACE(patterned ? "patterned" : "plain");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, edge);
        SDL_Rect middle{16, 16, 32, 32}, corner{0, 0, 8, 8}, line{16, 30, 32, 4};
        SDL_FillRect(s, &middle, inside);
        SDL_FillRect(s, &corner, kLeft);
        if (patterned) SDL_FillRect(s, &line, stripe);
        const std::string name = patterned ? "images/striped.png" : "images/card.png";
        ASSERT_EQ(IMG_SavePNG(s, (root_ / name).c_str()), 0);
        SDL_FreeSurface(s);

        zvtest::UiFixture f;
        auto& card = f.box(*f.canvas, "card", 0, 1920 - 600, 1000, 600);
        card.getComponent<eng::Image>()->setSprite(cache().get(name));
        card.getComponent<eng::Image>()->setSliceBorder(16, 16, 16, 16);
        runFrames(f, 100);
        EXPECT_EQ(pixelAt(f, 2, 2), kLeft) << "the corner as drawn in the picture";
        EXPECT_EQ(pixelAt(f, 300, 5), edge | 0xFF000000u);
        EXPECT_EQ(pixelAt(f, 5, 300), edge | 0xFF000000u);
        EXPECT_EQ(pixelAt(f, 300, 100), inside | 0xFF000000u);
        if (patterned) {
            EXPECT_EQ(pixelAt(f, 300, 300), stripe) << "the stripe stretched across the middle";
            EXPECT_EQ(allPictureBytes(), 1000u * 600 * 4) << "a whole copy";
        } else {
            EXPECT_EQ(pixelAt(f, 300, 300), inside | 0xFF000000u);
            EXPECT_EQ(allPictureBytes(), 33u * 33 * 4) << "the corners around one pixel";
        }
    }
}

TEST_F(PictureMemory, RoundCopiesGoWithTheirScreenAndComeBackAlike) {
    zvtest::UiFixture f;
    auto& screen = f.canvas->createChild("screen");
    screen.rect().setAnchors({0, 0}, {1, 1});
    screen.rect().setSizeDelta({0, 0});
    // A mask of its own, without a picture (that would be the white disc of plain colours).
    auto& avatar = screen.createChild("avatar");
    avatar.rect().setAnchors({0, 0}, {0, 0});
    avatar.rect().setPivot({0, 0});
    avatar.rect().setAnchoredPosition({0, 1920 - 64});
    avatar.rect().setSizeDelta({128, 64});
    avatar.addComponent<eng::Mask>().setRound(true);
    auto& photo = f.box(avatar, "photo", 0, 0, 128, 64);
    photo.getComponent<eng::Image>()->setSprite(cache().get("images/halves.png"));
    runFrames(f, 1);
    EXPECT_EQ(pixelAt(f, 64 - 40, 32), kLeft);
    EXPECT_EQ(pixelAt(f, 0, 0), 0xFF000000u) << "the corner is cut away";
    const uint64_t before = checksum(f, 0, 0, 128, 64);

    cache().setBudget(0);
    screen.setActive(false);
    runFrames(f, 100);
    EXPECT_EQ(allPictureBytes(), 0u) << "nor the round copy nor its picture stay";

    screen.setActive(true);
    runFrames(f, 1);
    EXPECT_EQ(checksum(f, 0, 0, 128, 64), before);
}

TEST_F(PictureMemory, PictureMadeInMemoryOutlivesItsRenderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, kRight);
    auto picture = std::make_shared<eng::Picture>("made", s);
    {
        zvtest::UiFixture f;
        f.box(*f.canvas, "a", 0, 1920 - 16, 16, 16).getComponent<eng::Image>()->setSprite(picture);
        runFrames(f, 1);
        EXPECT_EQ(pixelAt(f, 8, 8), kRight);
        EXPECT_EQ(picture->residentBytes(), 16u * 16 * 4);
        picture->releaseTextures();
    }
    zvtest::UiFixture again;
    again.box(*again.canvas, "b", 0, 1920 - 16, 16, 16)
        .getComponent<eng::Image>()
        ->setSprite(picture);
    runFrames(again, 1);
    EXPECT_EQ(pixelAt(again, 8, 8), kRight) << "its pixels were kept for the next renderer";
}

}  // namespace

namespace {

TEST(TextMemory, ClosedScreenTextsGiveTheirTexturesBackAndAreDrawnAgainAlike) {
    zvtest::UiFixture f;
    // Two screens of large text, together over the texts' budget.
    eng::Text* texts[2] = {};
    eng::Object* screens[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto& o = f.canvas->createChild(i == 0 ? "Open" : "Closed");
        o.rect().setAnchors({0, 0}, {0, 0});
        o.rect().setPivot({0, 0});
        o.rect().setAnchoredPosition({0, static_cast<float>(i * 960)});
        o.rect().setSizeDelta({1080, 960});
        texts[i] = &o.addComponent<eng::Text>();
        texts[i]->setFontSize(260);
        texts[i]->setColor({255, 255, 255, 255});
        texts[i]->setText("Mañana\nen la\nplaza");
        screens[i] = &o;
    }
    for (int i = 0; i < 2; ++i) {
        eng::FrameDirty::mark();
        f.frame();
    }
    const size_t both = eng::Text::textureBytes();
    ASSERT_GT(both, 4u << 20) << "the texts must take more than the budget";
    const uint64_t before = checksum(f, 0, 0, 1080, 960);  // the upper screen: "Closed"

    screens[1]->setActive(false);
    for (int i = 0; i < 70; ++i) {
        eng::FrameDirty::mark();
        f.frame();
    }
    EXPECT_LT(eng::Text::textureBytes(), both) << "the closed screen's text let go";
    EXPECT_GT(eng::Text::textureBytes(), 0u) << "the open screen's text kept its texture";

    screens[1]->setActive(true);
    eng::FrameDirty::mark();
    f.frame();
    EXPECT_EQ(checksum(f, 0, 0, 1080, 960), before) << "drawn again, the same pixels";
    EXPECT_EQ(eng::Text::textureBytes(), both);
}

}  // namespace
