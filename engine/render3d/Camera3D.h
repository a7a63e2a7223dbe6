#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace eng {

/// A perspective camera for the 3D layer behind a camera-space canvas. Looks along its forward
/// axis (+z rotated by `rotation`), y up.
class Camera3D : public ComponentOf<Camera3D> {
  public:
    static constexpr const char* kTypeName = "Camera3D";

    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    float verticalFovDegrees = 60;
    float nearPlane = 0.05f;
    float farPlane = 1000;

    void setRotation(const glm::quat& q);
    glm::vec3 forward() const { return rotation * glm::vec3(0, 0, 1); }
    /// World to clip space for a screen of that aspect (width / height).
    glm::mat4 viewProjection(float aspect) const;
};

/// A picture standing in the 3D world: centred at `position`, `size` in world units, facing
/// along its rotated forward axis.
class Quad3D : public ComponentOf<Quad3D> {
  public:
    static constexpr const char* kTypeName = "Quad3D";

    glm::vec3 position{0, 0, 5};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec2 size{1, 1};
    /// Degrees about the quad's own forward axis, after `rotation` (an arrow's direction).
    float roll = 0;
    std::string picture;  // asset name
    uint8_t alpha = 255;

    /// Turns the quad so that its forward axis points from `eye` through it and on (it shows its
    /// back to the camera, as dated markers in the camera puzzle do).
    void faceAwayFrom(const glm::vec3& eye);
    /// The rotation drawn: `rotation`, then the roll.
    glm::quat drawnRotation() const;
};

}  // namespace eng
