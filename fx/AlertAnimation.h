#pragma once

#include "engine/core/Behaviour.h"

namespace zv {

/// An alert panel stretched by its anchors that slides up into place each time it is shown:
/// hidden, it rests 2000 units below (bottom and top offsets -2000, sides untouched); shown, it
/// moves to anchored position (0, 0) over 0.5 s, not snapped, even if it was hidden mid-slide.
class AlertAnimation : public eng::BehaviourOf<AlertAnimation> {
  public:
    static constexpr const char* kTypeName = "AlertAnimation";
    static constexpr float kDistance = 2000;
    static constexpr float kSeconds = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zv
