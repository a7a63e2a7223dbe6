#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class Image;
}

namespace zv {

/// A button that blinks at the fixed rate: its alpha follows the ping-pong of the game time with
/// length 2, so every such button blinks in step (transparent at 0 s, opaque from 1 s to 3 s,
/// transparent again at 4 s), whenever it was created.
class ButtonEffects : public eng::BehaviourOf<ButtonEffects> {
  public:
    static constexpr const char* kTypeName = "ButtonEffects";
    eng::Image* image = nullptr;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace zv
