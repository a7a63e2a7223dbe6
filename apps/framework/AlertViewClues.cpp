/*
 * Runs the clue panel from three stored callbacks: AVC_Setter stores them and picks which buttons
 * show, and each button handler runs its own. Captions are written from the text table whenever
 * the panel is enabled. Running an action leaves the panel open unless the action itself hides it.
 */
#include "apps/framework/AlertViewClues.h"

#include "apps/framework/AlertViewCluesTextos.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "shell/MobileController.h"

namespace zv {

namespace {

void Escribir(eng::Text* _texto, const LocalizedText& _valor, int _lang) {
    if (_texto) _texto->setText(_valor[_lang]);
}

// A button is the object that holds its caption directly.
void MostrarBoton(eng::Text* _caption, bool _visible) {
    if (_caption && _caption->object().parent()) _caption->object().parent()->setActive(_visible);
}

void Ejecutar(const std::function<void()>& _accion) {
    // A copy: the action may configure this same panel again while it runs.
    if (auto accion = _accion) accion();
}

}  // namespace

void AlertViewClues::OnEnable() {
    // Without a shell the previous language stays, 0 at first, so the captions are still written.
    if (MobileController::controller) lang = MobileController::controller->language;
    Translate();
}

void AlertViewClues::Translate() {
    Escribir(titulo, AlertViewCluesTextos::TITULO, lang);
    Escribir(pista1, AlertViewCluesTextos::PISTA1, lang);
    Escribir(pista2, AlertViewCluesTextos::PISTA2, lang);
    Escribir(pistaSolucion, AlertViewCluesTextos::PISTA_SOLUCION, lang);
    Escribir(cerrar, AlertViewCluesTextos::CERRAR, lang);
}

void AlertViewClues::AVC_Setter(std::function<void()> _ac1, std::function<void()> _ac2,
                                std::function<void()> _acs) {
    // Must come first: an earlier setup with fewer actions may have left buttons hidden, and
    // nothing below shows one again. Given two actions, all three buttons are shown and then only
    // the solution is hidden.
    ActivarTodasLasPistas();
    actionClue1 = std::move(_ac1);
    if (_ac2)
        actionClue2 = std::move(_ac2);
    else
        MostrarBoton(pista2, false);
    if (_acs)
        actionSolucion = std::move(_acs);
    else
        MostrarBoton(pistaSolucion, false);
}

void AlertViewClues::ActivarTodasLasPistas() {
    MostrarBoton(pista1, true);
    MostrarBoton(pista2, true);
    MostrarBoton(pistaSolucion, true);
}

void AlertViewClues::AVC_Action1() {
    Ejecutar(actionClue1);
}

void AlertViewClues::AVC_Action2() {
    Ejecutar(actionClue2);
}

void AlertViewClues::AVC_Solucion() {
    Ejecutar(actionSolucion);
}

void AlertViewClues::Abrir() {
    object().setActive(true);
}

void AlertViewClues::Cerrar() {
    object().setActive(false);
}

}  // namespace zv
