/*
 * Orients the object's quad once, using the assigned camera or else one found under the scene's
 * root.
 */
#include "fx/FechasController.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render3d/Camera3D.h"

namespace zv {

void FechasController::Awake() {
    auto* quad = object().getComponent<eng::Quad3D>();
    eng::Camera3D* cam = camera;
    if (!cam && object().scene())
        cam = object().scene()->root().getComponentInChildren<eng::Camera3D>(true);
    // Without a quad or a camera the marker keeps its present orientation.
    if (!quad || !cam) return;
    quad->faceAwayFrom(cam->position);
}

}  // namespace zv
