/*
 * Adds up the movement of a drag and, when it ends, turns the total into at most one step through
 * the gallery.
 */
#include "apps/media/gallery/DeslizadorFotos.h"

#include <cmath>

#include "apps/media/gallery/GaleriaController.h"

namespace zv {

void DeslizadorFotos::onDrag(const eng::PointerEvent& e) {
    dx_ += e.delta.x;
    dy_ += e.delta.y;
}

void DeslizadorFotos::onEndDrag(const eng::PointerEvent&) {
    const float dx = dx_;
    const float dy = dy_;
    // Cleared before the early return, so a rejected drag adds nothing to the next one.
    dx_ = dy_ = 0;
    if (!galeria || std::fabs(dx) < UMBRAL || std::fabs(dx) < std::fabs(dy)) return;
    if (dx < 0)
        galeria->Siguiente();
    else
        galeria->Anterior();
}

}  // namespace zv
