#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Assets.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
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

}  // namespace
