#include "apps/media/camera/FiltroReflejo.h"

#include "engine/core/Object.h"

namespace zv {

void FiltroReflejo::Copiar() {
    for (size_t i = 0; i < copias.size() && i < origenes.size(); ++i)
        if (copias[i] && origenes[i]) copias[i]->setActive(origenes[i]->activeSelf());
}

void FiltroReflejo::remapReferences(const eng::CloneMap& map) {
    for (auto& o : origenes)
        o = map.remap(o);
    for (auto& o : copias)
        o = map.remap(o);
}

}  // namespace zv
