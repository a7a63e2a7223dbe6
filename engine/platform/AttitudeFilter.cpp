#include "engine/platform/AttitudeFilter.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kGravity = 9.81f;

// The rotation that turns unit vector `from` onto unit vector `to`, by `fraction` of the angle.
glm::quat partialTurn(const glm::vec3& from, const glm::vec3& to, float fraction) {
    const glm::vec3 axis = glm::cross(from, to);
    const float s = glm::length(axis);
    const float angle = std::atan2(s, glm::dot(from, to));
    if (s < 1e-6f) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(angle * fraction, axis / s);
}
}  // namespace

void AttitudeFilter::addRates(const glm::vec3& w, float seconds) {
    const float rate = glm::length(w);
    if (rate < 1e-9f || seconds <= 0) return;
    // The device turned about its own axes: the turn applies on the right.
    q_ = glm::normalize(q_ * glm::angleAxis(rate * seconds, w / rate));
}

void AttitudeFilter::addAcceleration(const glm::vec3& a) {
    const float g = glm::length(a);
    // While the phone is being swung the reading is not gravity: it corrects nothing.
    if (g < 0.5f * kGravity || g > 1.5f * kGravity) return;
    const glm::vec3 measuredUp = a / g;  // at rest the accelerometer reads +g along "up"
    const glm::vec3 predictedUp = glm::inverse(q_) * glm::vec3(0, 0, 1);
    // The first reading levels the estimate at once; later ones only nudge it.
    const float fraction = levelled_ ? gain : 1.0f;
    levelled_ = true;
    // Turning the device's frame by r moves the predicted up by r's inverse.
    q_ = glm::normalize(q_ * glm::inverse(partialTurn(predictedUp, measuredUp, fraction)));
}

glm::quat AttitudeFilter::toGameAttitude(const glm::quat& q) {
    // The sensor's world (x east, y north, z up) and device (rear camera along -z) frames are
    // right-handed; the view's are left-handed (x right, y up, z where the rear camera looks,
    // north ahead). Seen through both mirrorings the rotation keeps its angle about the mirrored
    // axis (w, -x, -z, -y), followed by the quarter turn that takes the camera's axes to the
    // device's. The fixed corrections of Gyroscope are then taken back out.
    const float h = std::sqrt(0.5f);
    const glm::quat view = glm::quat(q.w, -q.x, -q.z, -q.y) * glm::quat(h, h, 0, 0);
    return glm::normalize(glm::inverse(glm::quat(0.5f, 0.5f, 0.5f, -0.5f)) * view *
                          glm::inverse(glm::quat(0, 0, 0, 1)));
}

}  // namespace eng
