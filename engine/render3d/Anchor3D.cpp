/*
 * Projects a world point through the camera of the nearest View3D above, on enabling and again in
 * each LateUpdate. The result becomes the object's anchors and scale, and switches its children on
 * or off.
 */
#include "engine/render3d/Anchor3D.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "engine/render3d/Camera3D.h"
#include "engine/render3d/View3D.h"

namespace eng {

// Clearing applied_ makes refresh() set the children even when the visibility equals the
// remembered one.
void Anchor3D::OnEnable() {
    // Right from the first frame: a screen opened this frame shows only what is in view.
    applied_ = false;
    refresh();
}

void Anchor3D::LateUpdate() {
    refresh();
}

View3D* Anchor3D::findView() const {
    for (Object* o = object().parent(); o; o = o->parent())
        if (auto* v = o->getComponent<View3D>()) return v;
    return nullptr;
}

void Anchor3D::refresh() {
    View3D* view = findView();
    const Camera3D* camera = view ? view->camera() : nullptr;
    bool seen = false;
    float sx = 0, sy = 0, scale = 1;
    if (camera) {
        const Rect& r = view->object().rect().worldRect();
        float aspect = r.size.y > 0 ? r.size.x / r.size.y : 0;
        if (aspect <= 0 && Device::screenHeight() > 0)
            aspect = static_cast<float>(Device::screenWidth()) / Device::screenHeight();
        const glm::vec4 clip = camera->viewProjection(aspect) * glm::vec4(position, 1);
        // clip.w is the depth along the camera's forward axis; this test also keeps points behind
        // the camera from being divided into view.
        if (clip.w > camera->nearPlane) {
            const float x = clip.x / clip.w, y = clip.y / clip.w;
            // The radius as a share of the view's half height and half width at that distance.
            const float tanHalf = std::tan(glm::radians(camera->verticalFovDegrees) * 0.5f);
            // With radius 0.5, depth 5 and 60 degrees, my is about 0.17, so the point may lie that
            // far past the edge.
            const float my = radius / (clip.w * tanHalf), mx = my / std::max(aspect, 0.01f);
            seen = std::abs(x) <= 1 + mx && std::abs(y) <= 1 + my;
            sx = x * 0.5f + 0.5f;
            sy = y * 0.5f + 0.5f;
            scale = referenceDistance / clip.w;
        }
    }
    RectTransform& rt = object().rect();
    if (seen) {
        rt.setAnchors(Vec2(sx, sy), Vec2(sx, sy));
        rt.setAnchoredPosition(Vec2(0, 0));
        rt.setLocalScale(Vec2(scale, scale));
    }
    // Children are touched only on a change, so one added or switched elsewhere in between keeps
    // its own state.
    if (applied_ && seen == inView_) return;
    applied_ = true;
    inView_ = seen;
    for (size_t i = 0; i < object().childCount(); ++i)
        object().child(i)->setActive(seen);
}

}  // namespace eng
