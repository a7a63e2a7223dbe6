#pragma once

#include "engine/core/Behaviour.h"

namespace zv {

/// A picture that spins about the axis into the screen at `rotationSpeed` degrees a second
/// (negative: the other way), after every other per-frame update.
class ImageRotation : public eng::BehaviourOf<ImageRotation> {
  public:
    static constexpr const char* kTypeName = "ImageRotation";
    float rotationSpeed = 90;

    void LateUpdate() override;
};

}  // namespace zv
