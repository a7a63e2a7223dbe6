/*
 * Checks two components that place a rectangle anew when a frame runs: one follows a projected 3D
 * point, the other takes its size from a ratio and its parent. The tests change the inputs, run a
 * frame and read back anchors, scale or world size. The same objects serve all cases of a test, so
 * a case must also replace what the one before it left.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render3d/Anchor3D.h"
#include "engine/render3d/Camera3D.h"
#include "engine/render3d/View3D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace {

// A text pinned to a world point follows it on screen and is hidden (to the eye and to the
// driver) while the camera does not see it.
TEST(Anchor3D, FollowsItsPointAndHidesWhatTheCameraDoesNotSee) {
    zvtest::UiFixture f;
    auto& camera = f.canvas->createChild("Camera").addComponent<eng::Camera3D>();
    auto& viewObject = f.canvas->createChild("View");
    viewObject.rect().setAnchors({0, 0}, {1, 1});
    viewObject.rect().setSizeDelta({0, 0});
    viewObject.addComponent<eng::View3D>().setCamera(&camera);
    auto& pin = viewObject.createChild("Pin");
    auto& anchor = pin.addComponent<eng::Anchor3D>();
    anchor.position = {1, 0, 5};
    auto& label = pin.createChild("Label");
    label.addComponent<eng::Text>().setText("7");
    f.frame();
    f.frame();
    EXPECT_TRUE(anchor.inView());
    EXPECT_TRUE(label.activeInHierarchy());
    EXPECT_GT(pin.rect().anchorMin().x, 0.5f) << "a point to the right shows right of centre";
    EXPECT_NEAR(pin.rect().anchorMin().y, 0.5f, 1e-4);
    struct Turn {
        float yawDegrees;
        bool seen;
    };
    // The point (1, 0, 5) lies atan(1/5), about 11.3 degrees, off the +z axis towards +x. A yaw of
    // 10 leaves it 1.3 degrees aside, -60 about 71 and 120 about 109. The last turn is 0, so the
    // scale check below starts with the camera unturned.
    for (Turn t :
         {Turn{120, false}, Turn{10, true}, Turn{-60, false}, Turn{180, false}, Turn{0, true}}) {
        camera.setRotation(glm::angleAxis(glm::radians(t.yawDegrees), glm::vec3(0, 1, 0)));
        f.frame();
        EXPECT_EQ(label.activeInHierarchy(), t.seen) << t.yawDegrees;
    }
    anchor.position = {0, 0, 10};
    f.frame();
    EXPECT_NEAR(pin.rect().localScale().x, 0.5f, 1e-4) << "twice as far, half the size";
}

// A camera picture keeps its ratio: covering the screen, or inside it.
TEST(AspectRatioFitter, EnvelopeAndFitTheParent) {
    zvtest::UiFixture f;
    auto& o = f.canvas->createChild("Picture");
    auto& fit = o.addComponent<eng::AspectRatioFitter>();
    struct Case {
        float ratio;
        eng::AspectRatioFitter::Mode mode;
        float w, h;
    };
    using M = eng::AspectRatioFitter::Mode;
    // The parent is 1080 x 1920, a ratio of 0.5625. A wider picture (1.778) covers it at full
    // height, 3413 wide, and fits inside at full width, 607.5 high; a narrower one (0.5) covers it
    // at 1080 x 2160.
    const Case cases[] = {{1280.0f / 720, M::EnvelopeParent, 1920 * 1280.0f / 720, 1920},
                          {720.0f / 1280, M::EnvelopeParent, 1080, 1920},
                          {0.5f, M::EnvelopeParent, 1080, 2160},
                          {1280.0f / 720, M::FitInParent, 1080, 1080 * 720.0f / 1280}};
    for (const Case& c : cases) {
        fit.setAspectRatio(c.ratio);
        fit.setMode(c.mode);
        f.frame();
        f.ui.layout(*f.engine.scenes().current());
        EXPECT_NEAR(o.rect().worldRect().size.x, c.w, 0.5f) << c.ratio;
        EXPECT_NEAR(o.rect().worldRect().size.y, c.h, 0.5f) << c.ratio;
    }
}

}  // namespace
