/*
 * Guards the documents app by comparing the typed password with a per-language answer, then hides
 * the clue button and stores the unlock.
 */
#include "apps/framework/BloqueoDocumentos.h"

#include "Respuestas.h"
#include "apps/framework/ConversionTexto.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"

namespace zv {

BloqueoDocumentos::BloqueoDocumentos() {
    bloqueoPrefKey = KeyTextos::DOCUMENTOS_DESBLOQUEO;
    bloqueoKey = LocalizedText{Respuestas::DOCUMENTOS.es, Respuestas::DOCUMENTOS.en};
}

void BloqueoDocumentos::PonerTextos() {
    Escribir(input_password_placeholder, Language::CONTRASEÑA);
    Escribir(boton_login, Language::VERIFICAR);
}

void BloqueoDocumentos::ComprobarCodigo() {
    // Only the typed text is lowered, so the configured answer must itself be in lower case to
    // match.
    if (!Iguales(ConversionTexto::Minusculas(Texto(input_password)), bloqueoKey[lang]))
        return AvisarError();
    OcultarPistaApp();
    DesactivarBloqueo();
}

}  // namespace zv
