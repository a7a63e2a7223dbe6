/*
 * Turns the phone's motion sensors into the attitude the Gyroscope holds. Construction only notes
 * which sensors exist; poll(), called once a frame, opens or closes them on demand, then passes on
 * the platform's rotation or, without it, one fused from rates and gravity by the filter.
 */
#include "engine/backend/sdl/SdlSensors.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Gyroscope.h"

namespace eng {

namespace {
constexpr int kAndroidGameRotationVector = 15;
}

SdlSensors::SdlSensors() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        const SDL_SensorType type = SDL_SensorGetDeviceType(i);
        // The first sensor found of each kind is kept; an index of -1 means none.
        if (type == SDL_SENSOR_UNKNOWN &&
            SDL_SensorGetDeviceNonPortableType(i) == kAndroidGameRotationVector &&
            rotationIndex_ < 0)
            rotationIndex_ = i;
        else if (type == SDL_SENSOR_GYRO && gyroIndex_ < 0)
            gyroIndex_ = i;
        else if (type == SDL_SENSOR_ACCEL && accelIndex_ < 0)
            accelIndex_ = i;
    }
    Gyroscope::setSupported(available());
}

SdlSensors::~SdlSensors() {
    close();
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlSensors::open() {
    if (rotationIndex_ >= 0) rotation_ = SDL_SensorOpen(rotationIndex_);
    // The rates and gravity only when the platform's own fusion is missing.
    if (!rotation_ && gyroIndex_ >= 0) gyro_ = SDL_SensorOpen(gyroIndex_);
    if (!rotation_ && accelIndex_ >= 0) accel_ = SDL_SensorOpen(accelIndex_);
    // Zero makes the first reading after opening count no time, so the pause while closed is not
    // integrated as turning.
    last_ = 0;
    // Set even if no sensor opened, so poll() does not try again each frame.
    opened_ = true;
}

void SdlSensors::close() {
    for (SDL_Sensor** s : {&rotation_, &gyro_, &accel_}) {
        if (*s) SDL_SensorClose(*s);
        *s = nullptr;
    }
    opened_ = false;
}

void SdlSensors::poll() {
    if (!available()) return;
    const bool wanted = Gyroscope::enabled() && !AppLifecycle::inBackground();
    if (wanted && !opened_) open();
    if (!wanted && opened_) close();
    if (!wanted || !(rotation_ || gyro_)) return;
    SDL_SensorUpdate();
    float v[4] = {0, 0, 0, 0};
    if (rotation_) {
        // With x = 0.6 and y, z and w all 0, w becomes sqrt(1 - 0.36) = 0.8; the max keeps
        // rounding from giving the root a negative number.
        if (SDL_SensorGetData(rotation_, v, 4) != 0) return;
        // x, y, z of the rotation's unit quaternion; w follows when the platform leaves it out.
        const float w =
            v[3] != 0 ? v[3]
                      : std::sqrt(std::max(0.0f, 1 - v[0] * v[0] - v[1] * v[1] - v[2] * v[2]));
        Gyroscope::setAttitude(AttitudeFilter::toGameAttitude(glm::quat(w, v[0], v[1], v[2])));
        return;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = last_ ? static_cast<float>(now - last_) / SDL_GetPerformanceFrequency() : 0;
    last_ = now;
    if (accel_ && SDL_SensorGetData(accel_, v, 3) == 0)
        filter_.addAcceleration(glm::vec3(v[0], v[1], v[2]));
    // After a stall the rates count for 0.1 s at most: a gap of 0.5 s turns the attitude by a
    // fifth of rate times time.
    if (SDL_SensorGetData(gyro_, v, 3) == 0)
        filter_.addRates(glm::vec3(v[0], v[1], v[2]), std::min(dt, 0.1f));
    Gyroscope::setAttitude(AttitudeFilter::toGameAttitude(filter_.deviceToWorld()));
}

}  // namespace eng
