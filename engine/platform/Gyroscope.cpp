#include "engine/platform/Gyroscope.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

struct State {
    bool supported = false;
    bool enabled = false;
    bool simulated = false;
    float yaw = 0, pitch = 0;
    glm::quat attitude{1, 0, 0, 0};
};

State& state() {
    static State s;
    return s;
}

// The fixed corrections a game applies to a phone's attitude (see the header).
const glm::quat kParent{0.5f, 0.5f, 0.5f, -0.5f};  // w, x, y, z: Euler (90, 90, 0)
const glm::quat kHalfTurnZ{0, 0, 0, 1};

}  // namespace

bool Gyroscope::supported() {
    return state().supported || state().simulated;
}

void Gyroscope::setEnabled(bool on) {
    state().enabled = on;
}

bool Gyroscope::enabled() {
    return state().enabled;
}

glm::quat Gyroscope::attitude() {
    return state().attitude;
}

glm::quat Gyroscope::viewForAttitude(const glm::quat& attitude) {
    return kParent * attitude * kHalfTurnZ;
}

glm::quat Gyroscope::attitudeForView(float yawDegrees, float pitchDegrees) {
    // In the view's left-handed frame a positive turn about y looks right and a negative one
    // about x looks up.
    const glm::quat view = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(-pitchDegrees), glm::vec3(1, 0, 0));
    return glm::normalize(glm::inverse(kParent) * view * glm::inverse(kHalfTurnZ));
}

void Gyroscope::setSupported(bool on) {
    state().supported = on;
}

void Gyroscope::setAttitude(const glm::quat& attitude) {
    State& s = state();
    // Only what follows the attitude (a 3D view's camera) marks the frame, and only when it moves.
    s.attitude = attitude;
}

void Gyroscope::setSimulated(bool on) {
    State& s = state();
    s.simulated = on;
    s.yaw = s.pitch = 0;
    s.attitude = on ? attitudeForView(0, 0) : glm::quat(1, 0, 0, 0);
}

bool Gyroscope::simulated() {
    return state().simulated;
}

void Gyroscope::look(float yawDegrees, float pitchDegrees) {
    State& s = state();
    s.yaw = std::remainder(yawDegrees, 360.0f);
    s.pitch = std::clamp(pitchDegrees, -89.0f, 89.0f);
    setAttitude(attitudeForView(s.yaw, s.pitch));
}

void Gyroscope::turn(float yawDegrees, float pitchDegrees) {
    look(state().yaw + yawDegrees, state().pitch + pitchDegrees);
}

float Gyroscope::simulatedYaw() {
    return state().yaw;
}

float Gyroscope::simulatedPitch() {
    return state().pitch;
}

}  // namespace eng
