/*
 * Runs the settings app's two puzzle steps. Each tap advances a wheel and compares all wheels with
 * the code; a match reveals the hidden settings, among them the data switch, which releases the
 * held-back messages once. Both steps leave a flag in Preferencias, from which Start and AppEnable
 * restore the revealed entries and the switch picture.
 */
#include "apps/docs/settings/AjustesController.h"

#include "apps/docs/settings/AjustesTextos.h"
#include "apps/docs/settings/PosicionObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/HistorialChat.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/NotificacionController.h"
#include "shell/OperacionesChat.h"
#include "shell/Preferencias.h"

namespace zv {

void AjustesController::Start() {
    // Once the code has been solved, the entries appear together at once, without the timed
    // sequence.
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

// Climbs from the object itself through its parents to the nearest wheel, so a tap on the wheel or
// on something inside it gives the same result. Null gives null.
PosicionObject* AjustesController::RuedaDe(eng::Object* _o) {
    for (; _o; _o = _o->parent())
        if (auto* rueda = _o->getComponent<PosicionObject>()) return rueda;
    return nullptr;
}

void AjustesController::OnClickInput() {
    if (cambiando) return;
    PosicionObject* rueda = RuedaDe(Tocado());
    if (!rueda) return;
    currentInput = &rueda->object();
    // The stored number is the wheel's real state and the label only displays it; the code check
    // reads the number, so it must change first.
    rueda->posicion = PosicionObject::Siguiente(rueda->posicion);
    if (auto* digito = currentInput->getComponentInChildren<eng::Text>())
        digito->setText(std::to_string(rueda->posicion));
    ComprobarCodigoCorrecto();
}

// Joins the digits in codeButtons order and compares them as text, so leading zeros count: wheels
// at 0, 5, 2 and 8 give "0528".
void AjustesController::ComprobarCodigoCorrecto() {
    std::string codigo;
    for (eng::Text* etiqueta : codeButtons) {
        PosicionObject* rueda = etiqueta ? RuedaDe(&etiqueta->object()) : nullptr;
        // An unset label, or one outside a wheel, ends the check, so a partial code is not
        // compared.
        if (!rueda) return;
        codigo += std::to_string(rueda->posicion);
    }
    if (codigo != AjustesTextos::JUEGO_PISTA_SOLUCION.Ver(lang)) return;
    cambiando = true;
    startSequence(ActivarAjustes());
    // Start reads this flag on a later run to show the settings without the code.
    Preferencias::SetFlag(KeyTextos::AJUSTES_BLOQUEO_INTERNO_KEY);
    cambiando = false;
}

eng::Sequence AjustesController::ActivarAjustes() {
    // Each entry is due a fixed time after the first, not after the frame that showed the one
    // before: on the 30 fps clock a wait of 0.15 s from each frame would add up to 0.1667 s.
    eng::Engine* engine = eng::Engine::current();
    const double inicio = engine ? engine->time().time() : 0.0;
    for (size_t i = 0; i < listaAjustes.size(); ++i) {
        if (eng::Object* ajuste = listaAjustes[i]) ajuste->setActive(true);
        const double ahora = engine ? engine->time().time() : 0.0;
        // Worked at 30 fps: the second entry is due at 0.15 s but appears at 0.1667 s. The third
        // is due at 0.30 s, so the next wait is only 0.1333 s and the delay does not build up. An
        // unset entry still uses up its slot.
        eng::Seconds pausa{inicio + PAUSA_AJUSTE * static_cast<double>(i + 1) - ahora};
        co_await pausa;
    }
}

void AjustesController::ToggleDatos() {
    // Set before the flag is checked, so every tap leaves the switch on; no path here turns it
    // off.
    if (toggleImg) toggleImg->setSprite(on);
    if (Preferencias::HasKey(KeyTextos::AJUSTES_TOGGLE_DATOS)) return;
    // The held-back messages arrive: the history shows them, the banner speaks for the chat app
    // and the chats that got them go to the top of its list.
    ServiciosMovil* shell = MobileController::controller;
    if (shell) {
        shell->ActivarInternet();
        // The messages become visible before the banner announces them. Each helper is checked
        // separately, so a missing banner does not keep the chats from moving up.
        if (shell->bbdd) shell->bbdd->PonerMensajesVisibles();
        if (shell->notification && shell->chat)
            shell->notification->SetAndLaunch(shell->chat->GetAppName(lang), msg[lang],
                                              shell->chat->GetAppLogo());
        if (shell->chat) shell->chat->NuevosMensajesUp();
    }
    // Ends the one-time part: later taps return early, and AppEnable shows the switch as on.
    Preferencias::SetFlag(KeyTextos::AJUSTES_TOGGLE_DATOS);
}

// Here the values run from 1 to 3, where 3 shows the code itself; other values show nothing.
void AjustesController::Pistas() {
    ServiciosMovil* shell = MobileController::controller;
    if (!shell) return;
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
