#pragma once

#include "engine/core/Behaviour.h"

namespace zv {

/// A notice panel of the camera app that slides in from the left each time it is shown: hidden,
/// it waits 2000 units to the left of its anchors; shown, it moves to (0, 0) over 0.5 s.
class CamaraAnimacionAlert : public eng::BehaviourOf<CamaraAnimacionAlert> {
  public:
    static constexpr const char* kTypeName = "CamaraAnimacionAlert";
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zv
