/*
 * Computes a wheel's next digit without changing the wheel; OnClickInput stores it.
 */
#include "apps/docs/settings/PosicionObject.h"

namespace zv {

int PosicionObject::Siguiente(int _posicion) {
    if (_posicion < 0) return _posicion;
    if (_posicion >= 9) return 0;
    return _posicion + 1;
}

}  // namespace zv
