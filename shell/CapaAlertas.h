#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace zv {

/// The dim layer behind the alert dialogs and the clue panel: shown while any of them is, so the
/// screen beneath is darkened and cannot be tapped. The panels are shown and hidden by whoever
/// fills them; this only follows them, once a frame before drawing.
class CapaAlertas : public eng::BehaviourOf<CapaAlertas> {
  public:
    static constexpr const char* kTypeName = "CapaAlertas";

    eng::Object* capa = nullptr;
    std::vector<eng::Object*> paneles;

    void OnEnable() override { Seguir(); }
    void LateUpdate() override { Seguir(); }

    void remapReferences(const eng::CloneMap& map) override;

  private:
    void Seguir();
};

}  // namespace zv
