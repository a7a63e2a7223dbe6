/*
 * Runs the settings screen: a code lock made of digit wheels, and a mobile data switch that lets
 * the chat's new messages in. A tap turns one wheel, the whole code is then compared, and a match
 * starts the sequence that reveals the settings. The switch works through the shared shell and the
 * chat app, which Start looks up if the layout did not give it. Both results are saved as
 * preference flags, read back by Start and AppEnable, so neither has to be done twice.
 */
#include "apps/docs/AjustesController.h"

#include "apps/chat/DB_Connection.h"
#include "apps/chat/WhatsappController.h"
#include "apps/docs/AjustesTextos.h"
#include "apps/docs/PosicionObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/NotificacionController.h"
#include "shell/Preferencias.h"

namespace zv {

void AjustesController::Start() {
    // The layout may leave the chat app out (the settings screen loaded on its
    // own): it is the scene's one chat app then.
    if (!whatsappApp)
        if (eng::Scene* escena = object().scene())
            whatsappApp = escena->root().getComponentInChildren<WhatsappController>(true);
    // A code solved earlier shows the settings at once, without the pauses of ActivarAjustes.
    if (Preferencias::HasKey(KeyTextos::AJUSTES_BLOQUEO_INTERNO_KEY))
        for (eng::Object* ajuste : listaAjustes)
            if (ajuste) ajuste->setActive(true);
    LanguageTranslation();
}

void AjustesController::AppEnable() {
    if (Preferencias::HasKey(KeyTextos::AJUSTES_TOGGLE_DATOS) && toggleImg)
        toggleImg->setSprite(on);
}

void AjustesController::LanguageTranslation() {
    auto escribir = [this](eng::Text* _t, const LocalizedText& _texto) {
        if (_t) _t->setText(_texto[lang]);
    };
    escribir(colaboradorTxt, AjustesTextos::COLABORADOR);
    escribir(desarrolladorTxt, AjustesTextos::DESARROLLADOR);
    escribir(infoTxt, AjustesTextos::INFO);
    escribir(datosTxt, AjustesTextos::DATOS);
    escribir(conexionesTxt, AjustesTextos::CONEXIONES);
}

// Climbs from the object itself through its parents, so a digit label inside a wheel leads to its
// wheel. Gives null when the chain has none, or when `_o` is null.
PosicionObject* AjustesController::RuedaDe(eng::Object* _o) {
    for (; _o; _o = _o->parent())
        if (auto* rueda = _o->getComponent<PosicionObject>()) return rueda;
    return nullptr;
}

void AjustesController::OnClickInput() {
    if (cambiando) return;
    eng::EventSystem* eventos = eng::EventSystem::current();
    // The tap carries no argument: the wheel is found from the control the event system has
    // selected, and a selection outside any wheel is ignored.
    PosicionObject* rueda = RuedaDe(eventos ? eventos->selected() : nullptr);
    if (!rueda) return;
    currentInput = &rueda->object();
    rueda->posicion = PosicionObject::Siguiente(rueda->posicion);
    if (auto* digito = currentInput->getComponentInChildren<eng::Text>())
        digito->setText(std::to_string(rueda->posicion));
    ComprobarCodigoCorrecto();
}

void AjustesController::ComprobarCodigoCorrecto() {
    std::string codigo;
    for (eng::Text* etiqueta : codeButtons) {
        PosicionObject* rueda = etiqueta ? RuedaDe(&etiqueta->object()) : nullptr;
        // A missing wheel ends the check, so a shortened code is never compared.
        if (!rueda) return;
        // Digits are joined as text in the order of `codeButtons`, which keeps leading zeros:
        // wheels at 0, 4 and 7 give "047", not 47.
        codigo += std::to_string(rueda->posicion);
    }
    if (codigo != AjustesTextos::JUEGO_PISTA_SOLUCION.Ver(lang)) return;
    cambiando = true;
    startSequence(ActivarAjustes());
    // Saved without waiting for the reveal to end, so leaving the screen halfway does not lose the
    // unlock.
    Preferencias::SetFlag(KeyTextos::AJUSTES_BLOQUEO_INTERNO_KEY);
    cambiando = false;
}

// Spreads the reveal over time: the first setting appears at once and the third after two pauses.
// An empty slot still takes its pause.
eng::Sequence AjustesController::ActivarAjustes() {
    for (size_t i = 0; i < listaAjustes.size(); ++i) {
        if (eng::Object* ajuste = listaAjustes[i]) ajuste->setActive(true);
        co_await eng::Seconds{PAUSA_AJUSTE};
    }
}

void AjustesController::ToggleDatos() {
    if (toggleImg) toggleImg->setSprite(on);
    // The switch only goes on, and its effects happen once: without this return, another tap would
    // notify the player and move the chats again.
    if (Preferencias::HasKey(KeyTextos::AJUSTES_TOGGLE_DATOS)) return;
    MobileController* shell = MobileController::controller;
    if (shell) {
        shell->internetInternoEnabled = true;
        // Comes before NuevosMensajesUp below, so the history is already updated when the list is
        // told of the new messages.
        if (shell->bbdd) shell->bbdd->PonerMensajesVisibles();
        if (shell->notification && whatsappApp)
            shell->notification->SetAndLaunch(whatsappApp->GetAppName(lang), msg[lang],
                                              whatsappApp->GetAppLogo());
    }
    if (whatsappApp) whatsappApp->NuevosMensajesUp();
    Preferencias::SetFlag(KeyTextos::AJUSTES_TOGGLE_DATOS);
}

void AjustesController::Pistas() {
    MobileController* shell = MobileController::controller;
    if (!shell) return;
    // `adDeseado` picks the clue: 1 and 2 give hints, 3 the code itself, and other values show
    // nothing.
    switch (adDeseado) {
        case 1:
            shell->AlertView(Language::PISTA[lang], AjustesTextos::JUEGO_PISTA_1[lang]);
            break;
        case 2:
            shell->AlertView(Language::PISTA[lang], AjustesTextos::JUEGO_PISTA_2[lang]);
            break;
        case 3:
            shell->AlertView(Language::PISTA[lang], AjustesTextos::JUEGO_PISTA_SOLUCION[lang]);
            break;
        default:
            break;
    }
}

}  // namespace zv
