#include "shell/CapaAlertas.h"

#include "engine/core/Object.h"

namespace zv {

void CapaAlertas::Seguir() {
    if (!capa) return;
    bool alguno = false;
    for (eng::Object* p : paneles)
        alguno = alguno || (p && p->activeSelf());
    if (capa->activeSelf() != alguno) capa->setActive(alguno);
}

void CapaAlertas::remapReferences(const eng::CloneMap& map) {
    capa = map.remap(capa);
    for (auto*& p : paneles)
        p = map.remap(p);
}

}  // namespace zv
