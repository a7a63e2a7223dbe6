/*
 * Mirrors active flags from one object list to another by index, ignoring unpaired or null
 * entries.
 */
#include "apps/media/camera/FiltroReflejo.h"

#include "engine/core/Object.h"

namespace zv {

void FiltroReflejo::Copiar() {
    for (size_t i = 0; i < copias.size() && i < origenes.size(); ++i)
        if (copias[i] && origenes[i]) copias[i]->setActive(origenes[i]->activeSelf());
}

}  // namespace zv
