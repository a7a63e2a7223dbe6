/*
 * Builds the left-handed matrix that Anchor3D and Layer3D project with, and turns quads; the
 * setters here mark the frame dirty, which writing the public fields directly does not.
 */
#include "engine/render3d/Camera3D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/FrameDirty.h"

namespace eng {

void Camera3D::setRotation(const glm::quat& q) {
    if (q == rotation) return;
    rotation = q;
    FrameDirty::mark();
}

glm::mat4 Camera3D::viewProjection(float aspect) const {
    const glm::vec3 f = forward();
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    // Left-handed: +z into the screen, like the UI's forward axis.
    const glm::mat4 view = glm::lookAtLH(position, position + f, up);
    const glm::mat4 proj =
        glm::perspectiveLH_NO(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
    return proj * view;
}

void Quad3D::faceAwayFrom(const glm::vec3& eye) {
    // The eye mirrored through the quad: eye z 0 and quad z 5 give target z 10.
    const glm::vec3 target = 2.0f * position - eye;
    const glm::vec3 dir = target - position;
    // With the eye at the quad's centre there is no direction to normalize, so the old rotation
    // stays.
    if (glm::length(dir) < 1e-6f) return;
    rotation = glm::quatLookAtLH(glm::normalize(dir), glm::vec3(0, 1, 0));
    FrameDirty::mark();
}

}  // namespace eng

namespace eng {

glm::quat Quad3D::drawnRotation() const {
    return rotation * glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
}

}  // namespace eng
