#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class Object;
}

namespace zv {

/// The laser line that sweeps over the fingerprint while a finger holds it: up and down the
/// print while `Activar` is on, hidden when it is off.
class LaserEscaneo : public eng::BehaviourOf<LaserEscaneo> {
  public:
    static constexpr const char* kTypeName = "LaserEscaneo";

    /// The line that moves; its anchored y goes from `desde` to `hasta` and back.
    eng::Object* linea = nullptr;
    float desde = 0;
    float hasta = 0;
    /// Seconds for one sweep across.
    float duracion = 0.6f;

    void SetActivar(bool _activar);
    bool Activar() const { return activar_; }
    void Update() override;

  private:
    bool activar_ = false;
    double recorrido_ = 0;
};

}  // namespace zv
