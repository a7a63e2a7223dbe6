#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

/// Turns a phone's raw motion sensors into an attitude, for phones without a rotation-vector
/// sensor: the gyroscope's rates are integrated (smooth and quick, but they drift), and each
/// accelerometer reading pulls the estimated "up" a little toward the measured gravity (noisy
/// with every shake, but it never drifts). This small complementary filter keeps the best of
/// both; the heading about gravity has nothing to correct it and may drift slowly, which the
/// puzzle tolerates because the player turns toward what they see.
///
/// Frames are the platform's: the device's x to the right of the screen, y up the screen, z out
/// of it; the world's z points up. Rates in rad/s, accelerations in m/s² with gravity.
class AttitudeFilter {
  public:
    /// How much of the gravity error one reading corrects.
    float gain = 0.02f;

    void addRates(const glm::vec3& radiansPerSecond, float seconds);
    void addAcceleration(const glm::vec3& metresPerSecond2);
    /// Device to world, right-handed.
    glm::quat deviceToWorld() const { return q_; }
    void reset(const glm::quat& q) { q_ = q; }

    /// A right-handed device-to-world rotation (a rotation-vector sensor's) as the left-handed
    /// attitude games receive (see Gyroscope).
    static glm::quat toGameAttitude(const glm::quat& deviceToWorld);

  private:
    glm::quat q_{1, 0, 0, 0};
    bool levelled_ = false;
};

}  // namespace eng
