#pragma once

#include <glm/gtc/quaternion.hpp>

namespace eng {

/// The device's attitude sensor, as phones report it to games: `attitude()` is the rotation of
/// the device in a left-handed frame, so that a view object under a parent turned by the Euler
/// angles (90, 90, 0) and followed by a half turn about z sees what the rear camera sees:
///
///     view rotation = quat(w 0.5, x 0.5, y 0.5, z -0.5) * attitude * quat(w 0, x 0, y 0, z 1)
///
/// A phone's sensors feed it through the platform backend (a rotation-vector sensor where there is
/// one, else the gyroscope's rates steadied by the accelerometer's gravity). On desktop there is
/// no gyroscope unless the game runs with `--simulate-gyro`: then the arrow keys and the mouse
/// (middle button, or Shift with the left button) turn a simulated one, and scripts point it with
/// `look YAW PITCH`.
class Gyroscope {
  public:
    /// True when the device has a gyroscope the game can use.
    static bool supported();
    static void setEnabled(bool on);
    static bool enabled();
    /// The device's attitude (identity until a sensor reported one).
    static glm::quat attitude();

    /// The view direction turned into the attitude a phone would report: `yawDegrees` to the
    /// right of the reference direction, `pitchDegrees` above the horizon.
    static glm::quat attitudeForView(float yawDegrees, float pitchDegrees);
    /// The view rotation the fixed corrections above make of an attitude.
    static glm::quat viewForAttitude(const glm::quat& attitude);

    // --- Fed by the platform ---------------------------------------------------------------
    static void setSupported(bool on);
    static void setAttitude(const glm::quat& attitude);

    // --- The simulated gyroscope (desktop and scripts) ---------------------------------------
    static void setSimulated(bool on);
    static bool simulated();
    /// Points the simulated gyroscope (degrees; pitch kept within +-89).
    static void look(float yawDegrees, float pitchDegrees);
    /// Turns it by a step.
    static void turn(float yawDegrees, float pitchDegrees);
    static float simulatedYaw();
    static float simulatedPitch();
};

}  // namespace eng
