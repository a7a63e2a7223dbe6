#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"

namespace eng {
class Camera3D;
class Object;
}  // namespace eng

namespace zv {

/// Points the camera puzzle's viewing camera (a Camera3D on the same object) where the phone
/// looks: the device's attitude through two fixed corrections, the parent "Camera Gyro" turned
/// by the Euler angles (90, 90, 0) and a half turn about z after the attitude.
class GyroController : public eng::BehaviourOf<GyroController> {
  public:
    static constexpr const char* kTypeName = "GyroController";

    bool gyroEnabled = false;
    /// The parent object made by InitGyro.
    eng::Object* cameraGyro = nullptr;
    /// The parent's world rotation.
    glm::quat cameraGyroRotation{1, 0, 0, 0};
    glm::quat rot{1, 0, 0, 0};

    /// Makes the parent "Camera Gyro" at the top of the scene and moves this object under it.
    void InitGyro();
    bool EnableGyro();
    void Update() override;

  private:
    eng::Camera3D* camera() const;
};

}  // namespace zv
