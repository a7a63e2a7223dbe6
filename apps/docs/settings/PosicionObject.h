#pragma once

#include "engine/core/Behaviour.h"

namespace zv {

/// The digit a brightness wheel of the settings app shows.
class PosicionObject : public eng::BehaviourOf<PosicionObject> {
  public:
    static constexpr const char* kTypeName = "PosicionObject";

    /// The digit shown; the scene gives the starting one.
    int posicion = 0;

    /// The digit after one tap: 0 to 8 go up by one, 9 (or a larger value from a damaged scene)
    /// wraps to 0, and a negative value is left as it is.
    static int Siguiente(int _posicion);
};

}  // namespace zv
