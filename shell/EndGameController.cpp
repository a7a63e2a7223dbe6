/*
 * Drives the end screen through its showing, its buttons and its hiding. OnEnable starts the cover
 * animation and picks the ending from the saved user name; Start then finds the language and
 * writes the captions. The buttons act through the shell, two of them by way of a pop-up with a
 * callback. OnDisable undoes what the animation changed, so the object can be shown again.
 */
#include "shell/EndGameController.h"

#include <algorithm>
#include <cctype>

#include "Respuestas.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Tweens.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/ColorTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/EndGameTextos.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/OperacionesChat.h"
#include "shell/Preferencias.h"

namespace zv {

namespace {

constexpr eng::Color NEGRO{0, 0, 0, 255};

// Works byte by byte on its own copy. The unsigned char parameter matters: std::tolower is
// undefined for negative values, which bytes of accented UTF-8 letters can be where char is
// signed.
std::string Minusculas(std::string _texto) {
    std::transform(_texto.begin(), _texto.end(), _texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return _texto;
}

}  // namespace

// Only the argument is lower-cased. The constant is compared as it stands, so it has to be kept in
// lower case to match.
bool EndGameController::EsLaVictima(const std::string& _usuario) {
    return Minusculas(_usuario) == Respuestas::VICTIMA.es;
}

void EndGameController::OnEnable() {
    startSequence(Animacion());
    // Without a saved name usuario keeps its present value. On a first showing that is empty
    // unless set elsewhere, and a name that is not the victim's gives the bad ending.
    if (Preferencias::HasKey(KeyTextos::ZV2_USER))
        usuario = Preferencias::get().getString(KeyTextos::ZV2_USER);
    usuario = Minusculas(usuario);
    const bool bueno = EsLaVictima(usuario);
    Mostrar(panelFinalBueno, bueno);
    Mostrar(panelFinalMalo, !bueno);
}

void EndGameController::Start() {
    MobileController* shell = MobileController::telefono;
    if (shell) {
        shell->DeshabilitarTodosLosAlerts();
        lang = shell->language;
    } else {
        lang = Preferencias::Idioma();
    }
    // The layout may leave the chat app out: it is the phone's chat app then.
    if (!whatController && shell) whatController = shell->chat;
    // Comes last because every caption is picked by lang, which is settled above.
    TraducirTextos();
}

void EndGameController::OnDisable() {
    if (background) {
        // The tween goes first, or a fade still running would overwrite the black set next.
        if (eng::Tweens* tweens = eng::Tweens::current()) tweens->kill(background->object());
        background->setColor(NEGRO);
    }
    Mostrar(bateria, true);
    Mostrar(background ? &background->object() : nullptr, true);
    Mostrar(panelFinalBueno, false);
    Mostrar(panelFinalMalo, false);
}

// The cover stays black for 4 s, changes colour for 2 s and is switched off at 6 s. The default
// finalColor is opaque, so the cover turns dark blue and then vanishes instead of becoming
// transparent.
eng::Sequence EndGameController::Animacion() {
    co_await eng::Seconds{ESPERA_BATERIA};
    if (background) eng::tweenColor(*background, finalColor, FUNDIDO);
    Mostrar(bateria, false);
    co_await eng::Seconds{FUNDIDO};
    Mostrar(background ? &background->object() : nullptr, false);
}

void EndGameController::TraducirTextos() {
    auto escribir = [this](eng::Text* _t, const LocalizedText& _texto) {
        if (_t) _t->setText(_texto[lang]);
    };
    escribir(reIntentarTxt, EndGameTextos::TRY_AGAIN);
    escribir(valorar_c_Txt, EndGameTextos::VALORAR);
    escribir(valorar_i_Txt, EndGameTextos::VALORAR);
    escribir(reJugarTxt, EndGameTextos::VOLVER_JUGAR);
    escribir(reJugarMaloTxt, EndGameTextos::VOLVER_JUGAR_MALO);
    escribir(historiaTxt, EndGameTextos::HISTORIA);
    escribir(avisoBuenoTxt, EndGameTextos::AVISO_FINAL_BUENO);
    escribir(avisoMaloTxt, EndGameTextos::AVISO_FINAL_MALO);
}

void EndGameController::OnClickVolverJugar() {
    MobileController* shell = MobileController::telefono;
    if (!shell) return;
    shell->AletViewDobleOpcion(Language::AVISO[lang], EndGameTextos::JUGAR_DE_NUEVO[lang],
                               [shell] { shell->JugarDeNuevo(); });
}

void EndGameController::OnClickValorar() {
    if (MobileController* shell = MobileController::telefono) shell->OpenGameURL();
}

void EndGameController::OnClickInterntarloNuevamente() {
    MobileController* shell = MobileController::telefono;
    if (!shell) return;
    shell->AletViewDobleOpcion(Language::AVISO[lang], EndGameTextos::REINTENTAR_DESCRIPCION[lang],
                               [this, shell] {
                                   Mostrar(shell->alertViewDoble, false);
                                   if (whatController) whatController->TryAgain();
                                   object().setActive(false);
                               });
}

void EndGameController::Mostrar(eng::Object* _o, bool _si) {
    if (_o) _o->setActive(_si);
}

}  // namespace zv
