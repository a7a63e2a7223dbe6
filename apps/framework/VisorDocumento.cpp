#include "apps/framework/VisorDocumento.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace zv {

namespace {

double Ahora() {
    eng::Engine* engine = eng::Engine::current();
    return engine ? engine->time().time() : 0.0;
}

}  // namespace

void VisorDocumento::OnDisable() {
    ampliado_ = false;
    ultimoToque_ = -1;
    if (!hoja) return;
    hoja->rect().setLocalScale({1, 1});
    hoja->rect().setAnchoredPosition({0, 0});
}

void VisorDocumento::onPointerClick(const eng::PointerEvent& e) {
    const double ahora = Ahora();
    const bool doble = ultimoToque_ >= 0 && ahora - ultimoToque_ <= DOBLE_TOQUE + 1e-6;
    ultimoToque_ = doble ? -1 : ahora;
    if (!doble || !hoja) return;
    if (ampliado_) {
        OnDisable();
        return;
    }
    // The tapped point stays under the finger: from the view's centre, it moves away `zoom`
    // times as far, so the page goes the other way by the difference.
    const eng::Rect& vista = object().rect().worldRect();
    const eng::Vec2 centro = vista.center();
    ampliado_ = true;
    hoja->rect().setLocalScale({zoom, zoom});
    Colocar((centro - e.position) * (zoom - 1.0f));
}

void VisorDocumento::onDrag(const eng::PointerEvent& e) {
    if (!ampliado_ || !hoja) return;
    Colocar(hoja->rect().anchoredPosition() + e.delta);
}

void VisorDocumento::Colocar(eng::Vec2 _posicion) {
    // The page never leaves the view: it can move by the part of it that does not fit.
    const eng::Vec2 vista = object().rect().worldRect().size;
    const eng::Vec2 pagina = hoja->rect().computeRect(eng::Rect{{0, 0}, vista}).size * zoom;
    const eng::Vec2 margen{std::max(0.0f, (pagina.x - vista.x) * 0.5f),
                           std::max(0.0f, (pagina.y - vista.y) * 0.5f)};
    _posicion.x = std::clamp(_posicion.x, -margen.x, margen.x);
    _posicion.y = std::clamp(_posicion.y, -margen.y, margen.y);
    hoja->rect().setAnchoredPosition(_posicion);
}

}  // namespace zv
