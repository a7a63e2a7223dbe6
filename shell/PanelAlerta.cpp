/*
 * Looks up an alert panel's parts by child position in the constructor, and lets two checks tell
 * which dialog the panel can carry.
 */
#include "shell/PanelAlerta.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zv {

namespace {

template <class T>
T* componente(eng::Object* o) {
    // Null passes through here and in hijo, so a chain such as hijo(hijo(panel, 3), 0) on a null
    // panel ends as a null field, which the checks report as false.
    return o ? o->getComponent<T>() : nullptr;
}

eng::Object* hijo(eng::Object* o, size_t i) {
    return o ? o->child(i) : nullptr;
}

}  // namespace

PanelAlerta::PanelAlerta(eng::Object* _panel) : panel(_panel) {
    titulo = componente<eng::Text>(hijo(panel, 0));
    contenido = componente<eng::Text>(hijo(panel, 1));
    aceptar = componente<eng::Button>(hijo(panel, 2));
    aceptarTexto = componente<eng::Text>(hijo(hijo(panel, 2), 0));
    cerrar = componente<eng::Button>(hijo(panel, 3));
    cerrarTexto = componente<eng::Text>(hijo(hijo(panel, 3), 0));
}

bool PanelAlerta::UnBoton() const {
    return panel && titulo && contenido && aceptar && aceptarTexto;
}

bool PanelAlerta::DosBotones() const {
    return UnBoton() && cerrar && cerrarTexto;
}

}  // namespace zv
