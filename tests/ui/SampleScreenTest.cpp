/*
 * Drives an XML layout from loading to a finished picture: the loader builds an object tree, the
 * fixture's scene takes it over, and queued events act on it when the next frame runs. The steps
 * share one screen and one text service, so their order matters: content root and services first,
 * then loading, then input, then the picture.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextServices.h"
#include "tests/ui/UiFixture.h"

namespace {

// The engine's sample screen from content/: loaded, drawn offscreen to a PNG, and played a little
// through the real input path.
TEST(SampleScreen, LoadsDrawsAndReacts) {
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    eng::TextServices text(ZV_CONTENT_DIR,
                           std::string(ZV_CONTENT_DIR) + "/images/sprites/sprites.xml");
    eng::Text::setServices(&text);
    eng::ComponentRegistry registry;
    eng::registerEngineWidgets(registry);
    eng::LayoutLoader loader(registry);
    auto loaded = loader.load("layouts/sample.xml");
    ASSERT_TRUE(loaded.ok()) << loaded.errors.report();

    zvtest::UiFixture f;
    eng::Object& screen = f.engine.scenes().current()->root().addChild(std::move(loaded.root));
    f.canvas->setActive(false);  // the fixture's own empty canvas would lie on top
    f.frame();

    eng::Object* button = screen.findPath("Button");
    ASSERT_NE(button, nullptr);
    auto* image = button->getComponent<eng::Image>();
    const eng::Color normal = image->color();
    const eng::Vec2 centre = button->rect().worldRect().center();
    f.press(0, centre);
    f.frame();
    EXPECT_NE(image->color(), normal) << "the button darkens while pressed";
    f.release(0, centre);
    f.frame();
    EXPECT_EQ(image->color(), normal);

    eng::Object* field = screen.findPath("Field");
    // Press, release and the text below wait in one queue for a single frame, so the tap has to
    // give the field its focus before the text is handled.
    f.press(0, field->rect().worldRect().center());
    f.release(0, field->rect().worldRect().center());
    f.events.queue({eng::InputEvent::Kind::Text, 0, {}, "albufera"});
    f.frame();
    EXPECT_EQ(field->getComponent<eng::InputField>()->text(), "albufera");
    EXPECT_FALSE(screen.findPath("Field/Placeholder")->activeSelf());

    f.ui.forceRedraw();
    f.frame();
    const auto out = std::filesystem::temp_directory_path() / "zv_sample_screen.png";
    ASSERT_EQ(IMG_SavePNG(f.backend.surface(), out.c_str()), 0);
    EXPECT_GT(std::filesystem::file_size(out), 10000u);
    // Text was given a pointer to a local object, so the pointer is cleared before that object is
    // destroyed.
    eng::Text::setServices(nullptr);
}

}  // namespace
