/*
 * Moves a line back and forth between two heights for as long as it is switched on.
 */
#include "apps/docs/boxtobox/LaserEscaneo.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace zv {

void LaserEscaneo::SetActivar(bool _activar) {
    // Repeating the current state must not restart the sweep; only a real change resets the time,
    // so each activation begins at `desde`.
    if (_activar == activar_) return;
    activar_ = _activar;
    recorrido_ = 0;
    if (linea) linea->setActive(_activar);
}

void LaserEscaneo::Update() {
    if (!activar_ || !linea || duracion <= 0) return;
    if (eng::Engine* engine = eng::Engine::current()) recorrido_ += engine->time().deltaTime();
    // A triangle wave: across in `duracion` seconds, back in as many.
    const double fase = std::fmod(recorrido_ / duracion, 2.0);
    // With duracion 0.6 and 0.9 seconds elapsed, fase is 1.5 and t is 0.5: halfway back.
    const double t = fase <= 1.0 ? fase : 2.0 - fase;
    eng::Vec2 pos = linea->rect().anchoredPosition();
    pos.y = static_cast<float>(desde + (hasta - desde) * t);
    linea->rect().setAnchoredPosition(pos);
}

}  // namespace zv
