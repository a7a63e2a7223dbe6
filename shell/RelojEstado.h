#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class Text;
}

namespace zv {

/// The status bar clock: the device's local time as "HH:MM", rewritten only when the minute
/// changes so that a still screen stays undrawn. On the fixed clock of offscreen runs it starts
/// at a fixed time and follows the game time, so screenshots are repeatable.
class RelojEstado : public eng::BehaviourOf<RelojEstado> {
  public:
    static constexpr const char* kTypeName = "RelojEstado";

    eng::Text* texto = nullptr;

    void OnEnable() override { Actualizar(); }
    void Update() override { Actualizar(); }

  private:
    void Actualizar();
    int minutoMostrado_ = -1;
};

}  // namespace zv
