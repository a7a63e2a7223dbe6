#include "apps/media/camera/GyroController.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Gyroscope.h"
#include "engine/render3d/Camera3D.h"

namespace zv {

eng::Camera3D* GyroController::camera() const {
    return object().getComponent<eng::Camera3D>();
}

void GyroController::InitGyro() {
    if (!cameraGyro && object().scene()) {
        eng::Object& parent = object().scene()->root().createChild("Camera Gyro");
        parent.setSiblingIndex(0);
        cameraGyro = &parent;
        // The camera keeps its place: the parent stands where it stood, unturned for now.
        object().setParent(parent);
    }
    gyroEnabled = EnableGyro();
}

bool GyroController::EnableGyro() {
    if (!eng::Gyroscope::supported()) return false;
    eng::Gyroscope::setEnabled(true);
    cameraGyroRotation = glm::quat(0.5f, 0.5f, 0.5f, -0.5f);  // w, x, y, z: Euler (90, 90, 0)
    rot = glm::quat(0, 0, 0, 1);                              // half a turn about z
    return true;
}

void GyroController::Update() {
    // While the sensors are off (the camera screen closed) the view stays as it was.
    if (!gyroEnabled || !eng::Gyroscope::enabled()) return;
    if (eng::Camera3D* cam = camera())
        cam->setRotation(cameraGyroRotation * (eng::Gyroscope::attitude() * rot));
}

}  // namespace zv
