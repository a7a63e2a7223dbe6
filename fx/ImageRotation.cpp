#include "fx/ImageRotation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace zv {

void ImageRotation::LateUpdate() {
    const float step =
        rotationSpeed * static_cast<float>(eng::Engine::current()->time().deltaTime());
    if (step == 0) return;
    eng::RectTransform& rt = object().rect();
    // Positive turns about the axis into the screen read counter-clockwise, as the UI's do.
    rt.setRotation(std::remainder(rt.rotation() + step, 360.0f));
}

}  // namespace zv
