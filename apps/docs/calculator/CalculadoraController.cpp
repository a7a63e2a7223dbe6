/*
 * Collects the characters of tapped keys in currentText and shows them, without calculating
 * anything. Both key handlers end in DisplayAndCheck, which compares the whole text with
 * calculadora_key and starts the MostrarCodigo sequence on a match. The sequence changes only the
 * display, never currentText, and holds puedeCalcular false while it runs.
 */
#include "apps/docs/calculator/CalculadoraController.h"

#include "apps/docs/calculator/CalculadoraChar.h"
#include "apps/docs/calculator/CalculadoraTextos.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/SoundManager.h"

namespace zv {

void CalculadoraController::Start() {
    Mostrar(currentText);
}

void CalculadoraController::OnDisable() {
    // Leaving the app stops the reveal's sequence; it ends as it would have, or the operation
    // keys (the clear key among them) would stay dead for the rest of the run.
    if (!revelando_) return;
    revelando_ = false;
    puedeCalcular = true;
    Mostrar(Password());
}

std::string CalculadoraController::Password() const {
    return CalculadoraTextos::CALCULADORA_SOLUCION_KEY[lang];
}

void CalculadoraController::Mostrar(const std::string& _texto) {
    if (display) display->setText(_texto);
    if (ceroDisplay) ceroDisplay->setActive(_texto.empty());
}

std::string CalculadoraController::GetCharButton() const {
    // Climbs from the touched object to the nearest ancestor with a CalculadoraChar, so a tap on a
    // child of a key still finds the key.
    for (eng::Object* o = Tocado(); o; o = o->parent())
        if (auto* tecla = o->getComponent<CalculadoraChar>()) return tecla->caracter;
    return "";
}

void CalculadoraController::ButtonOnClick() {
    if (SoundManager* sonido = SoundManager::soundInstance) sonido->KeyCalc();
}

void CalculadoraController::NumberOnClick() {
    ButtonOnClick();
    currentText += GetCharButton();
    DisplayAndCheck();
}

void CalculadoraController::OperationOnClick() {
    // Comes before the sound, so an ignored key is also silent.
    if (!puedeCalcular) return;
    ButtonOnClick();
    const std::string caracter = GetCharButton();
    if (caracter == "C")
        currentText.clear();
    else if (caracter == "," || caracter == "+" || caracter == "-" || caracter == "/")
        currentText += caracter;
    // "=" adds nothing but still gets here, so pressing it while the text equals the key starts
    // the reveal again.
    DisplayAndCheck();
}

void CalculadoraController::DisplayAndCheck() {
    if (currentText == calculadora_key) startSequence(MostrarCodigo());
    // At 21 characters the display keeps its earlier content and the alert appears. The extra
    // character stays in currentText, so further typing alerts again until "C" empties it.
    if (currentText.size() <= MAX_CARACTERES) {
        Mostrar(currentText);
        return;
    }
    if (ServiciosMovil* shell = MobileController::controller)
        shell->AlertView(Language::AVISO[lang], CalculadoraTextos::MAX_CHARS[lang]);
}

eng::Sequence CalculadoraController::MostrarCodigo() {
    puedeCalcular = false;
    revelando_ = true;
    int apariciones = 0;
    Mostrar(Password());
    co_await eng::Seconds{PASO_REVELADO};
    // With 5 appearances the expression shows five times with the password four times in between.
    // Adding the first password, that is ten waits of 0.1 seconds, about one second in all, before
    // the password stays.
    while (true) {
        Mostrar(calculadora_key);
        co_await eng::Seconds{PASO_REVELADO};
        ++apariciones;
        if (apariciones >= numero_apariciones) break;
        Mostrar(Password());
        co_await eng::Seconds{PASO_REVELADO};
    }
    Mostrar(Password());
    puedeCalcular = true;
    revelando_ = false;
}

}  // namespace zv
