#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class Object;
}

namespace zv {

/// Shows on the fallback screen the filters chosen on the camera screen: each of `copias` is
/// shown while the matching object of `origenes` is, so the one list of filters of the camera
/// app drives both screens and the choice carries over when the easy mode swaps them.
class FiltroReflejo : public eng::BehaviourOf<FiltroReflejo> {
  public:
    static constexpr const char* kTypeName = "FiltroReflejo";
    std::vector<eng::Object*> origenes;
    std::vector<eng::Object*> copias;

    void OnEnable() override { Copiar(); }
    void LateUpdate() override { Copiar(); }

  private:
    void Copiar();
};

}  // namespace zv
