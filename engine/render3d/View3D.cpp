/*
 * Passes the quads below its object to Layer3D with its rectangle in screen pixels; without a
 * camera it draws nothing.
 */
#include "engine/render3d/View3D.h"

#include "engine/core/FrameDirty.h"
#include "engine/render/RenderContext.h"
#include "engine/render3d/Camera3D.h"
#include "engine/render3d/Layer3D.h"

namespace eng {

void View3D::setCamera(Camera3D* camera) {
    if (camera == camera_) return;
    camera_ = camera;
    FrameDirty::mark();
}

void View3D::draw(RenderContext& ctx) {
    if (!camera_) return;
    Layer3D::draw(ctx.renderer(), object(), *camera_, ctx.toScreen(ctx.worldRect));
}

// A clone starts with the original's camera pointer, so it is looked up in the map.
void View3D::remapReferences(const CloneMap& map) {
    camera_ = map.remap(camera_);
}

}  // namespace eng
