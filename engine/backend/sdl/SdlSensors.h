#pragma once

#include <SDL.h>

#include "engine/platform/AttitudeFilter.h"

namespace eng {

/// The phone's motion sensors through SDL, feeding the Gyroscope. SDL has no attitude sensor
/// type: Android's game rotation vector (its non-portable type 15) shows up as an unknown sensor
/// and is used where present, being the platform's own fusion; otherwise the gyroscope's rates
/// and the accelerometer go through an AttitudeFilter. A desktop has none of these.
///
/// The sensors are opened only while the game wants the gyroscope and is on screen: an open
/// sensor keeps reporting (and draining the battery) whether anyone reads it or not.
class SdlSensors {
  public:
    SdlSensors();
    ~SdlSensors();
    SdlSensors(const SdlSensors&) = delete;
    SdlSensors& operator=(const SdlSensors&) = delete;

    bool available() const { return rotationIndex_ >= 0 || gyroIndex_ >= 0; }
    /// Reads the sensors once a frame (opening or closing them as the game wants them).
    void poll();

  private:
    void open();
    void close();

    int rotationIndex_ = -1, gyroIndex_ = -1, accelIndex_ = -1;
    bool opened_ = false;
    SDL_Sensor* rotation_ = nullptr;
    SDL_Sensor* gyro_ = nullptr;
    SDL_Sensor* accel_ = nullptr;
    Uint64 last_ = 0;
    AttitudeFilter filter_;
};

}  // namespace eng
