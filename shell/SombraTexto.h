#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class Text;
}

namespace zv {

/// The soft shadow under a home label: a second text a little lower that always reads as its
/// label does, so a label rewritten in another language keeps its shadow.
class SombraTexto : public eng::BehaviourOf<SombraTexto> {
  public:
    static constexpr const char* kTypeName = "SombraTexto";

    eng::Text* origen = nullptr;

    void OnEnable() override { Copiar(); }
    void LateUpdate() override { Copiar(); }

  private:
    void Copiar();
};

}  // namespace zv
