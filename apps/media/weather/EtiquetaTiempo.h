#pragma once

#include "engine/core/Behaviour.h"
#include "shell/LocalizedText.h"

namespace zv {

/// A label of the forecast in the phone's language: its text, set once when it is created.
class EtiquetaTiempo : public eng::BehaviourOf<EtiquetaTiempo> {
  public:
    static constexpr const char* kTypeName = "EtiquetaTiempo";
    LocalizedText texto{"", ""};
    void Awake() override;
};

}  // namespace zv
