/*
 * Guards the mail app with a password that is only checked once the internet key is stored. The
 * same key picks the reply of the remember-password link, so the link and the check button change
 * together.
 */
#include "apps/framework/BloqueoCorreo.h"

#include "Respuestas.h"
#include "apps/docs/email/EmailTextos.h"
#include "apps/framework/ConversionTexto.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

BloqueoCorreo::BloqueoCorreo() {
    bloqueoPrefKey = KeyTextos::CORREO_DESBLOQUEO;
    bloqueoKey = LocalizedText{Respuestas::CORREO.es, Respuestas::CORREO.en};
}

void BloqueoCorreo::PonerTextos() {
    Escribir(input_password_placeholder, Language::CONTRASEÑA);
    Escribir(recordar_password, Language::RECORDAR_CONTRASEÑA);
}

void BloqueoCorreo::Login() {
    // The mailbox only opens after the browser: until then the button does nothing at all.
    if (!Preferencias::HasKey(EmailTextos::hasKeyInternet)) return;
    // Both sides are lowered, so capitals in the configured answer do no harm.
    if (!Iguales(ConversionTexto::Minusculas(Texto(input_password)),
                 ConversionTexto::Minusculas(bloqueoKey[lang])))
        return AvisarError();
    // Hides the clue button directly, so the result does not depend on bloquearPistas.
    OcultarPistaApp();
    DesactivarBloqueo();
}

void BloqueoCorreo::RecordarContraseña() {
    auto* mc = MobileController::controller;
    if (!mc) return;
    // Read at each tap, so an unlock made since the last one counts at once.
    const bool internet = Preferencias::HasKey(EmailTextos::hasKeyInternet);
    mc->AlertView(Language::AVISO[lang], internet ? EmailTextos::DESBLOQUEO[lang]
                                                  : EmailTextos::CONTRASEÑA_NO_DISPONIBLE[lang]);
}

}  // namespace zv
