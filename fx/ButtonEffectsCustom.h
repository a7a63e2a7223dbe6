#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class Image;
}

namespace zv {

/// A button that blinks at its own rate, every frame: alpha = ping-pong of the game time with
/// length `speed` seconds (above 1 it holds opaque for part of each cycle).
class ButtonEffectsCustom : public eng::BehaviourOf<ButtonEffectsCustom> {
  public:
    static constexpr const char* kTypeName = "ButtonEffectsCustom";
    float speed = 1;
    eng::Image* image = nullptr;

    void Awake() override;
    void Update() override;
};

}  // namespace zv
