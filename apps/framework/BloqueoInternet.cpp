/*
 * Guards the internet app with a per-language password, lowering only what the player types.
 */
#include "apps/framework/BloqueoInternet.h"

#include "Respuestas.h"
#include "apps/framework/ConversionTexto.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"

namespace zv {

BloqueoInternet::BloqueoInternet() {
    bloqueoPrefKey = KeyTextos::INTERNET_DESBLOQUEO;
    bloqueoKey = LocalizedText{Respuestas::INTERNET.es, Respuestas::INTERNET.en};
}

void BloqueoInternet::PonerTextos() {
    Escribir(input_password_placeholder, Language::CONTRASEÑA);
}

void BloqueoInternet::Login() {
    if (!Iguales(ConversionTexto::Minusculas(Texto(input_password)), bloqueoKey[lang]))
        return AvisarError();
    // Takes effect only when bloquearPistas is set, the same condition Bloqueo::Awake applies when
    // it finds the unlock already stored.
    DeshabilitarPistaButton();
    DesactivarBloqueo();
}

}  // namespace zv
