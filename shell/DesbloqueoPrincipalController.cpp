/*
 * Runs the lock screen: it writes the day, polls the pads once per frame and hides its own object
 * when all are held. The pads set their own activado flags from pointer events, and Update only
 * reads them. The clue button takes a separate path, handing two callbacks to the shell's shared
 * clue panel, each of which shows an alert and closes that panel.
 */
#include "shell/DesbloqueoPrincipalController.h"

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/BloqueoPrincipalTextos.h"
#include "shell/DesbloqueoPrincipalHuellas.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/PanelPistas.h"

namespace zv {

namespace {

// Falls back to index 0 with no shell, so callers can index a text without a null check.
int Idioma() {
    return MobileController::controller ? MobileController::controller->language : 0;
}

PanelPistas* Panel() {
    return MobileController::controller ? MobileController::controller->alertClue : nullptr;
}

void OcultarPanelPistas() {
    if (PanelPistas* panel = Panel()) panel->Cerrar();
}

}  // namespace

void DesbloqueoPrincipalController::Awake() {
    if (acertijo) acertijo->setText(VIERNES[Idioma()]);
}

// Starts from true and lets one failing pad veto it. With two pads and one held the result is
// false; a null entry also keeps the screen locked, while an empty list passes at once.
void DesbloqueoPrincipalController::Update() {
    todosactivados = true;
    for (const DesbloqueoPrincipalHuellas* huella : huellas)
        if (!huella || !huella->activado) todosactivados = false;
    if (!todosactivados) return;
    // On desktop the second pad is held by a pinned finger; with the phone open it has done
    // its job and must not stay pressed on what comes next.
    if (auto* events = eng::EventSystem::current()) events->releasePinnedPointers();
    object().setActive(false);
}

void DesbloqueoPrincipalController::OnClickPanelPistas() {
    OpenPanelPistas();
}

void DesbloqueoPrincipalController::OpenPanelPistas() {
    PanelPistas* panel = Panel();
    if (!panel) return;
    // The callbacks stay with the panel and capture this, so each checks the reference first in
    // case this object has gone by then.
    auto vivo = object().ref();
    panel->AVC_Setter(
        [this, vivo] {
            if (vivo) PrimeraPista();
        },
        [this, vivo] {
            // The language is read when the clue is chosen, not when the panel is filled.
            if (vivo) AlertPistaEntradilla(Idioma());
        },
        nullptr);
    panel->Abrir();
}

void DesbloqueoPrincipalController::PrimeraPista() {
    const int lang = Idioma();
    if (auto* mc = MobileController::controller)
        mc->AlertView(Language::PISTA[lang], BloqueoPrincipalTextos::DESBLOQUEO_PISTA_1[lang]);
    OcultarPanelPistas();
}

void DesbloqueoPrincipalController::AlertPistaEntradilla(int _lang) {
    if (auto* mc = MobileController::controller)
        mc->AlertView(Language::PISTA[_lang],
                      BloqueoPrincipalTextos::DESBLOQUEO_PISTA_SOLUCION[_lang]);
    OcultarPanelPistas();
}

}  // namespace zv
