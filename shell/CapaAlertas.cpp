#include "shell/CapaAlertas.h"

#include "engine/core/Object.h"

namespace zv {

void CapaAlertas::OnEnable() {
    if (capa) capa->setActive(true);
}

void CapaAlertas::OnDisable() {
    if (!capa) return;
    // Another panel may still be up (an alert closing over the clue panel).
    bool otro = false;
    for (eng::Object* p : paneles)
        otro = otro || (p && p != &object() && p->activeInHierarchy());
    capa->setActive(otro);
}

}  // namespace zv
