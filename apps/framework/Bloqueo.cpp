#include "apps/framework/Bloqueo.h"

#include "apps/framework/App.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/Language.h"
#include "shell/MensajesError.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

void Bloqueo::Awake() {
    overlay = &object();
    if (!bloqueoPrefKey.empty() && Preferencias::HasKey(bloqueoPrefKey)) {
        DeshabilitarPistaButton();
        overlay->setActive(false);
    }
    if (auto* mc = MobileController::controller) lang = mc->language;
}

void Bloqueo::DesactivarBloqueo() {
    GuardarDesbloqueo();
    if (overlay) overlay->setActive(false);
}

void Bloqueo::GuardarDesbloqueo() {
    // When the store cannot reach the disk the unlock still holds for this run; the store has
    // logged why.
    Preferencias::SetFlag(bloqueoPrefKey);
}

void Bloqueo::DeshabilitarPistaButton() {
    if (bloquearPistas) OcultarPistaApp();
}

void Bloqueo::OcultarPistaApp() {
    if (app && app->pistaAppButton) app->pistaAppButton->setActive(false);
}

std::string Bloqueo::Texto(const eng::InputField* _campo) {
    return _campo ? _campo->text() : std::string();
}

bool Bloqueo::Iguales(const std::string& _entrada, const std::string& _esperado) {
    return !_esperado.empty() && _entrada == _esperado;
}

void Bloqueo::AvisarError() const {
    if (auto* mc = MobileController::controller)
        mc->AlertView(Language::ERROR[lang], MensajesError::PASS_INCOR_TRY_AGAAIN[lang]);
}

void Bloqueo::Escribir(eng::Text* _texto, const LocalizedText& _valor) const {
    if (_texto) _texto->setText(_valor[lang]);
}

void Bloqueo::remapReferences(const eng::CloneMap& map) {
    // The layout's fields are remapped for every type; the overlay is this lock's own object.
    overlay = map.remap(overlay);
}

}  // namespace zv
