/*
 * Runs position and colour tweens on a one-object scene and checks their values at half time and
 * at the end, and how a tween leaves the engine's list. Fixture has already run one frame when a
 * test starts its tween; from there 30 frames make one second, so a 1.0 s tween is due after
 * frames(30).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/ColorTween.h"
#include "engine/ui/Image.h"

namespace {

struct Fixture {
    eng::Engine engine;
    eng::Object* obj = nullptr;
    Fixture() {
        engine.scenes().registerScene(0, [this](eng::LoadProgress&) {
            auto sc = std::make_unique<eng::Scene>("s");
            obj = &sc->root().createChild("o");
            return sc;
        });
        engine.scenes().loadScene(0);
        engine.frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame();
    }
};

TEST(Tweens, ReachesEndValueAfterDuration) {
    Fixture f;
    eng::tweenAnchoredPosition(*f.obj, {0, -1347}, 1.0f);
    f.frames(15);
    const float half = f.obj->rect().anchoredPosition().y;
    // y falls towards -1347, so past the midpoint means below -673.5; out-quad has covered three
    // quarters of the way at half time, about -1010.
    EXPECT_LT(half, -1347 * 0.5f) << "out-quad is past the midpoint at half time";
    EXPECT_GT(half, -1347.0f);
    f.frames(15);
    EXPECT_EQ(f.obj->rect().anchoredPosition(), eng::Vec2(0, -1347));
    EXPECT_EQ(f.engine.tweens().count(), 0u);
}

TEST(Tweens, SnappingGivesWholeUnitsEveryFrame) {
    Fixture f;
    // The start is deliberately not a whole number, so unrounded steps would show.
    f.obj->rect().setAnchoredPosition({0, 333.3f});
    eng::tweenAnchoredPosition(*f.obj, {0, 0}, 1.0f, true);
    for (int i = 0; i < 30; ++i) {
        f.frames(1);
        const float y = f.obj->rect().anchoredPosition().y;
        EXPECT_EQ(y, std::round(y));
    }
    EXPECT_EQ(f.obj->rect().anchoredPosition().y, 0.0f);
}

TEST(Tweens, NewTweenOfSamePropertyReplacesOld) {
    Fixture f;
    eng::tweenAnchoredPosition(*f.obj, {500, 0}, 1.0f);
    f.frames(5);
    eng::tweenAnchoredPosition(*f.obj, {-100, 0}, 0.5f);
    EXPECT_EQ(f.engine.tweens().count(), 2u);  // the old one is only marked
    // Forty frames outlast both the new tween (15) and the 25 frames left of the old one, which
    // would have ended at x = 500 had it still been writing.
    f.frames(40);
    EXPECT_EQ(f.obj->rect().anchoredPosition().x, -100.0f);
    EXPECT_EQ(f.engine.tweens().count(), 0u);
}

TEST(Tweens, DestroyedTargetEndsQuietly) {
    Fixture f;
    eng::tweenAnchoredPosition(*f.obj, {500, 0}, 1.0f);
    f.frames(2);
    f.obj->destroy();
    // The tween had 28 of its 30 frames left, so it is the lost target that empties the list.
    f.frames(3);
    EXPECT_EQ(f.engine.tweens().count(), 0u);
}

TEST(Tweens, ColourFadeReachesItsColourAndANewFadeReplacesIt) {
    Fixture f;
    auto& image = f.obj->addComponent<eng::Image>();
    image.setColor({0, 0, 0, 255});
    eng::tweenColor(image, {20, 18, 51, 255}, 2.0f);
    f.frames(30);
    const eng::Color half = image.color();
    EXPECT_GT(half.b, 51 / 2) << "out-quad is past the midpoint at half time";
    EXPECT_LT(half.b, 51);
    f.frames(30);
    EXPECT_EQ(image.color(), (eng::Color{20, 18, 51, 255}));
    eng::tweenColor(image, {255, 255, 255, 0}, 1.0f);
    f.frames(5);
    eng::tweenColor(image, {0, 0, 0, 255}, 0.5f);
    // The first fade would still have 5 of its 30 frames to go here, so a count of zero shows that
    // it was dropped, not finished.
    f.frames(20);
    EXPECT_EQ(image.color(), (eng::Color{0, 0, 0, 255}));
    EXPECT_EQ(f.engine.tweens().count(), 0u);
}

}  // namespace
