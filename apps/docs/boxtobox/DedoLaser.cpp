/*
 * Runs the app's lock in two stages, a fingerprint hold and then a typed answer. Press and release
 * only set the state that Update reads each frame to drive the laser and count the time. A full
 * hold brings up an error and the security question, whose button calls OnClickLogin. A right
 * answer saves the flag that Awake checks at the next creation to hide the lock.
 */
#include "apps/docs/boxtobox/DedoLaser.h"

#include "apps/docs/boxtobox/DropBoxTextos.h"
#include "apps/docs/boxtobox/LaserEscaneo.h"
#include "apps/framework/ConversionTexto.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/Language.h"
#include "shell/MensajesError.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

namespace {

// The fixed clock steps 1/30 s: a hold of exactly the required time must count.
constexpr double kTolerancia = 1e-6;

}  // namespace

void DedoLaser::Awake() {
    if (!bloqueoPrefKey.empty() && Preferencias::HasKey(bloqueoPrefKey) && bloqueo)
        bloqueo->setActive(false);
}

void DedoLaser::Start() {
    // Read once here and used for the later alerts too; without a shell it stays 0, Spanish.
    if (ServiciosMovil* shell = MobileController::controller) language = shell->language;
    auto escribir = [this](eng::Text* _t, const LocalizedText& _texto) {
        if (_t) _t->setText(_texto[language]);
    };
    escribir(acertijo, DropBoxTextos::ACERTIJO);
    escribir(mantenerTxt, DropBoxTextos::MANTENER_UNOS_SEGS);
    escribir(input_password_placeholder, Language::CONTRASEÑA);
    escribir(boton_login, Language::VERIFICAR);
}

void DedoLaser::onPointerDown(const eng::PointerEvent&) {
    pointerDown = true;
}

void DedoLaser::onPointerUp(const eng::PointerEvent&) {
    pointerDown = false;
    // Partial holds do not add up: two presses of 1.5 s never reach a required 2 s.
    pointerDownTimer = 0;
}

void DedoLaser::Update() {
    if (!pointerDown) {
        if (laser) laser->SetActivar(false);
        return;
    }
    if (laser) laser->SetActivar(true);
    if (laserCheck) laserCheck->setActive(true);
    if (eng::Engine* engine = eng::Engine::current())
        pointerDownTimer += engine->time().deltaTime();
    // Sixty steps of 1/30 s may sum to slightly under 2.0; the tolerance lets the sixtieth frame
    // count instead of waiting for one more.
    if (pointerDownTimer + kTolerancia < requiredHoldTime) return;
    // The scan never succeeds: it is the way to the security question.
    if (ServiciosMovil* shell = MobileController::controller)
        shell->AlertView(MensajesError::FALLO_SEGURIDAD[language],
                         MensajesError::FALLO_DEDO[language]);
    if (pregutna) pregutna->setActive(true);
    // Ends the press even if the finger is still down; otherwise the alert would come back after
    // each further full hold. A new scan needs a new press.
    pointerDown = false;
    pointerDownTimer = 0;
}

void DedoLaser::OnClickLogin() {
    const std::string escrito = input_password ? input_password->text() : "";
    // Only the typed text is lower-cased, so the key must already be. An empty key refuses every
    // answer, even an empty field that would equal it.
    if (ConversionTexto::Minusculas(escrito) != DropBoxTextos::bloqueoKey ||
        std::string(DropBoxTextos::bloqueoKey).empty()) {
        if (ServiciosMovil* shell = MobileController::controller)
            shell->AlertView(Language::ERROR[language],
                             MensajesError::PASS_INCOR_TRY_AGAAIN[language]);
        return;
    }
    if (appPistaBtn) appPistaBtn->setActive(false);
    if (!bloqueoPrefKey.empty()) Preferencias::SetFlag(bloqueoPrefKey);
    if (bloqueo) bloqueo->setActive(false);
}

}  // namespace zv
