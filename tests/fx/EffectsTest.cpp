// The motion behaviours on their own objects, on the fixed 1/30 s clock.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "apps/media/camera/CamaraAnimacionAlert.h"
#include "engine/core/Tweens.h"
#include "engine/render3d/Camera3D.h"
#include "engine/ui/Image.h"
#include "fx/AlertAnimation.h"
#include "fx/ButtonEffects.h"
#include "fx/ButtonEffectsCustom.h"
#include "fx/FechasController.h"
#include "fx/ImageRotation.h"
#include "fx/PingPong.h"
#include "tests/ui/UiFixture.h"

namespace {

void Frames(zvtest::UiFixture& f, int n) {
    for (int i = 0; i < n; ++i)
        f.frame();
}

TEST(PingPong, RisesFallsAndRepeats) {
    struct Caso {
        double t;
        float length, value;
    };
    for (Caso c : {Caso{0, 2, 0}, Caso{1, 2, 1}, Caso{2, 2, 2}, Caso{3, 2, 1}, Caso{4, 2, 0},
                   Caso{5, 2, 1}, Caso{0.25, 0.5, 0.25}, Caso{0.75, 0.5, 0.25}, Caso{1, 0, 0}})
        EXPECT_NEAR(zv::PingPong(c.t, c.length), c.value, 1e-5) << c.t << " " << c.length;
}

// Two blinking buttons made at different moments blink in step: both follow the game time
// (transparent at 0 s and 4 s, opaque from 1 s to 3 s).
TEST(ButtonEffects, TwoButtonsMadeApartBlinkInStep) {
    zvtest::UiFixture f;
    auto& a = f.box(*f.canvas, "A", 0, 0, 100, 100);
    a.addComponent<zv::ButtonEffects>();
    Frames(f, 17);
    auto& b = f.box(*f.canvas, "B", 0, 0, 100, 100);
    b.addComponent<zv::ButtonEffects>();
    f.frame();  // its first fixed tick comes after its creation frame
    for (int i = 0; i < 100; ++i) {
        f.frame();
        ASSERT_EQ(a.getComponent<eng::Image>()->color().a, b.getComponent<eng::Image>()->color().a)
            << "frame " << i;
    }
    // Past 3 s: on its way back to transparent; past 5 s: opaque again (alpha above 1).
    EXPECT_LT(a.getComponent<eng::Image>()->color().a, 255);
    Frames(f, 45);
    EXPECT_EQ(a.getComponent<eng::Image>()->color().a, 255);
}

// A button with its own rate; without an image nothing happens.
TEST(ButtonEffectsCustom, FollowsItsSpeedAndNeedsAnImage) {
    zvtest::UiFixture f;
    auto& a = f.box(*f.canvas, "A", 0, 0, 100, 100);
    a.addComponent<zv::ButtonEffectsCustom>().speed = 0.5f;
    auto& sin = f.canvas->createChild("SinImagen");
    sin.addComponent<zv::ButtonEffectsCustom>();
    for (int i = 0; i < 40; ++i) {
        f.frame();
        const double t = f.engine.time().time();
        ASSERT_NEAR(a.getComponent<eng::Image>()->color().a, zv::PingPong(t, 0.5f) * 255, 1) << t;
    }
    EXPECT_EQ(sin.getComponent<eng::Image>(), nullptr);
}

// A hidden alert rests 2000 units below; shown again, even when hidden mid-slide, it slides in
// over 0.5 s from there.
TEST(AlertAnimation, HiddenMidSlideSlidesInAgainFromBelow) {
    zvtest::UiFixture f;
    f.frame();  // the clock running
    auto& panel = f.canvas->createChild("Alerta");
    panel.rect().setAnchors({0, 0}, {1, 1});
    panel.rect().setSizeDelta({0, 0});
    panel.addComponent<zv::AlertAnimation>();
    panel.setActive(false);
    EXPECT_EQ(panel.rect().offsetMin().y, -2000);
    EXPECT_EQ(panel.rect().offsetMax().y, -2000);
    EXPECT_EQ(panel.rect().offsetMin().x, 0) << "the sides stay";
    panel.setActive(true);
    Frames(f, 5);
    const float mitad = panel.rect().anchoredPosition().y;
    EXPECT_GT(mitad, -2000);
    EXPECT_LT(mitad, 0);
    panel.setActive(false);  // mid-slide
    Frames(f, 20);
    EXPECT_EQ(panel.rect().anchoredPosition().y, -2000) << "the cut slide does not finish hidden";
    panel.setActive(true);
    Frames(f, 5);
    EXPECT_NEAR(panel.rect().anchoredPosition().y, mitad, 1e-3) << "the same slide again";
    Frames(f, 12);
    EXPECT_EQ(panel.rect().anchoredPosition().y, 0);
    EXPECT_EQ(panel.rect().sizeDelta().y, 0) << "it keeps its size";
}

// The camera's notice waits 2000 units to the left when hidden, keeping its size, and slides in
// from there each time it is shown.
TEST(CamaraAnimacionAlert, WaitsOnTheLeftAndSlidesIn) {
    zvtest::UiFixture f;
    f.frame();
    auto& panel = f.canvas->createChild("Aviso");
    panel.rect().setAnchors({0, 0}, {1, 1});
    panel.rect().setSizeDelta({0, 0});
    panel.addComponent<zv::CamaraAnimacionAlert>();
    panel.setActive(false);
    EXPECT_EQ(panel.rect().anchoredPosition().x, -2000);
    EXPECT_EQ(panel.rect().anchoredPosition().y, 0);
    EXPECT_EQ(panel.rect().sizeDelta(), eng::Vec2(0, 0));
    panel.setActive(true);
    Frames(f, 5);
    EXPECT_GT(panel.rect().anchoredPosition().x, -2000);
    EXPECT_LT(panel.rect().anchoredPosition().x, 0);
    Frames(f, 12);
    EXPECT_EQ(panel.rect().anchoredPosition().x, 0);
}

// A picture spins at its speed, the other way when negative.
TEST(ImageRotation, SpinsAtItsSpeedEitherWay) {
    zvtest::UiFixture f;
    for (float speed : {90.0f, -90.0f}) {
        auto& o = f.box(*f.canvas, "Rueda", 0, 0, 100, 100);
        o.addComponent<zv::ImageRotation>().rotationSpeed = speed;
        f.frame();
        const float antes = o.rect().rotation();
        Frames(f, 15);  // 0.5 s
        EXPECT_NEAR(o.rect().rotation() - antes, speed * 0.5f, 1e-3) << speed;
        o.destroy();
        f.frame();
    }
}

// A marker turns its back to the camera once when created, and stays so when the camera moves.
TEST(FechasController, TurnsItsBackToTheCameraOnce) {
    zvtest::UiFixture f;
    auto& cam = f.canvas->createChild("Camara").addComponent<eng::Camera3D>();
    auto& m = f.canvas->createChild("Flecha");
    m.setActive(false);
    auto& q = m.addComponent<eng::Quad3D>();
    q.position = {3, 0, 4};
    auto& fc = m.addComponent<zv::FechasController>();
    fc.camera = &cam;
    m.setActive(true);
    const glm::vec3 forward = q.rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 0.6f, 1e-4);
    EXPECT_NEAR(forward.z, 0.8f, 1e-4);
    cam.position = {0, 0, 10};
    f.frame();
    const glm::vec3 despues = q.rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(despues.x, 0.6f, 1e-4) << "not turned again";
}

}  // namespace
