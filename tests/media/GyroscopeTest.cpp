#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/platform/AttitudeFilter.h"
#include "engine/platform/Gyroscope.h"

namespace {

glm::vec3 viewForward(const glm::quat& attitude) {
    return eng::Gyroscope::viewForAttitude(attitude) * glm::vec3(0, 0, 1);
}

// What a phone in a pose reports, through the fixed corrections, looks where its rear camera
// looks, upright (never rolled over): the table of poses a player takes.
TEST(Gyroscope, SensorPosesLookWhereTheRearCameraLooks) {
    const glm::vec3 X(1, 0, 0), Z(0, 0, 1);
    struct Pose {
        const char* name;
        glm::quat deviceToWorld;
        glm::vec3 forward;
    };
    const Pose poses[] = {
        {"flat on a table", glm::quat(1, 0, 0, 0), {0, -1, 0}},
        {"upright, facing north", glm::angleAxis(glm::radians(90.0f), X), {0, 0, 1}},
        {"upright, tilted back 30",
         glm::angleAxis(glm::radians(120.0f), X),
         {0, std::sin(glm::radians(30.0f)), std::cos(glm::radians(30.0f))}},
        {"upright, turned east",
         glm::angleAxis(glm::radians(-90.0f), Z) * glm::angleAxis(glm::radians(90.0f), X),
         {1, 0, 0}},
    };
    for (const Pose& p : poses) {
        SCOPED_TRACE(p.name);
        const glm::quat a = eng::AttitudeFilter::toGameAttitude(p.deviceToWorld);
        const glm::vec3 f = viewForward(a);
        EXPECT_NEAR(f.x, p.forward.x, 1e-4);
        EXPECT_NEAR(f.y, p.forward.y, 1e-4);
        EXPECT_NEAR(f.z, p.forward.z, 1e-4);
        if (std::abs(p.forward.y) < 0.9f) {
            const glm::vec3 up = eng::Gyroscope::viewForAttitude(a) * glm::vec3(0, 1, 0);
            EXPECT_GT(up.y, 0.5f) << "the picture is the right way up";
        }
    }
}

// The simulated gyroscope (desktop, scripts) points the view at yaw and pitch in degrees.
TEST(Gyroscope, LookPointsTheViewAtYawAndPitch) {
    eng::Gyroscope::setSimulated(true);
    EXPECT_TRUE(eng::Gyroscope::supported());
    struct Case {
        float yaw, pitch;
    };
    for (Case c : {Case{0, 0}, Case{90, 0}, Case{-45, 20}, Case{180, -30}, Case{30, 120}}) {
        eng::Gyroscope::look(c.yaw, c.pitch);
        const float pitch = std::min(c.pitch, 89.0f);
        const glm::vec3 f = viewForward(eng::Gyroscope::attitude());
        EXPECT_NEAR(f.y, std::sin(glm::radians(pitch)), 1e-4) << c.yaw << " " << c.pitch;
        EXPECT_NEAR(std::atan2(f.x, f.z),
                    std::atan2(std::sin(glm::radians(c.yaw)), std::cos(glm::radians(c.yaw))), 1e-3);
    }
    eng::Gyroscope::setSimulated(false);
    EXPECT_FALSE(eng::Gyroscope::supported()) << "a desktop has none of its own";
}

// Rates integrate into turns; gravity levels a tilted estimate and holds it against drift.
TEST(AttitudeFilter, RatesTurnAndGravityLevels) {
    eng::AttitudeFilter f;
    f.addAcceleration({0, 0, 9.81f});  // flat, face up
    for (int i = 0; i < 100; ++i)
        f.addRates({0, 0, glm::radians(90.0f)}, 0.01f);  // 1 s at 90°/s
    const glm::vec3 x = f.deviceToWorld() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(x.x, 0, 1e-3);
    EXPECT_NEAR(x.y, 1, 1e-3) << "a quarter turn about the vertical";

    // Upright but believed flat: steady gravity pulls the estimate upright.
    eng::AttitudeFilter g;
    g.addAcceleration({0, 0, 9.81f});
    for (int i = 0; i < 400; ++i)
        g.addAcceleration({0, 9.81f, 0});
    const glm::vec3 up = glm::inverse(g.deviceToWorld()) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(up.y, 1, 1e-2);
    // A shake far from 1 g corrects nothing.
    const glm::quat before = g.deviceToWorld();
    g.addAcceleration({30, 0, 0});
    EXPECT_EQ(g.deviceToWorld(), before);
}

}  // namespace
