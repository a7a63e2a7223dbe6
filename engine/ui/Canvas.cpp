/*
 * Orders a scene's top objects for drawing and works out the scale from canvas units to pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameDirty.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace eng {

std::vector<Object*> Canvas::drawingOrder(Scene& scene) {
    std::vector<Object*> tops;
    for (size_t i = 0; i < scene.root().childCount(); ++i)
        tops.push_back(scene.root().child(i));
    auto order = [](const Object* o) {
        const Canvas* c = o->getComponent<Canvas>();
        return c ? c->sortOrder() : 0;
    };
    // A plain sort could swap objects of equal order, and with them what lies on top.
    std::stable_sort(tops.begin(), tops.end(),
                     [&](const Object* a, const Object* b) { return order(a) < order(b); });
    return tops;
}

void Canvas::setRenderMode(RenderMode mode) {
    if (mode == renderMode_) return;
    renderMode_ = mode;
    markLayoutChanged();
}

void Canvas::setCamera(Camera3D* camera) {
    camera_ = camera;
    markLayoutChanged();
}

void CanvasScaler::setReferenceResolution(Vec2 r) {
    reference_ = r;
    markLayoutChanged();
}

void CanvasScaler::setMatchWidthOrHeight(float m) {
    m = std::clamp(m, 0.0f, 1.0f);
    if (m == match_) return;
    match_ = m;
    markLayoutChanged();
}

float CanvasScaler::scaleFor(Vec2 screen) const {
    // Zero or negative sizes would break the division or the logarithm, so they give a scale of 1.
    if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float logW = std::log2(screen.x / reference_.x);
    const float logH = std::log2(screen.y / reference_.y);
    // A 2160 x 1920 screen against 1080 x 1920 has logs 1 and 0; match 0.5 gives 2^0.5, about
    // 1.41, where a plain average would give 1.5.
    return std::exp2(logW + (logH - logW) * match_);
}

}  // namespace eng
