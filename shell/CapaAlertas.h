#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace zv {

/// Sits on each panel that darkens the screen behind it (the alert dialogs, the clue panel) and
/// keeps the shared dim layer shown while any of them is: the screen beneath is darkened and
/// cannot be tapped. It acts the moment a panel is shown or hidden, whoever shows it, so no tap
/// can slip under a dialog in the frame it appears.
class CapaAlertas : public eng::BehaviourOf<CapaAlertas> {
  public:
    static constexpr const char* kTypeName = "CapaAlertas";

    /// The dim layer, drawn under the panels.
    eng::Object* capa = nullptr;
    /// Every panel that shares the layer, this one included.
    std::vector<eng::Object*> paneles;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zv
