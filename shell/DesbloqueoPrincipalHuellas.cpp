#include "shell/DesbloqueoPrincipalHuellas.h"

#include <cmath>

#include "engine/core/Object.h"

namespace zv {

void DesbloqueoPrincipalHuellas::onPointerDown(const eng::PointerEvent&) {
    if (puedeGirar) activado = true;
}

void DesbloqueoPrincipalHuellas::onPointerUp(const eng::PointerEvent&) {
    activado = false;
}

void DesbloqueoPrincipalHuellas::Update() {
    if (!activado) return;
    eng::RectTransform& rect = object().rect();
    // Kept within one turn: after a long hold the angle is still exact.
    rect.setRotation(std::fmod(rect.rotation() + GRADOS_POR_FOTOGRAMA, 360.0f));
}

}  // namespace zv
