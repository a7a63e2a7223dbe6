/*
 * Fills in the notes lock's texts and compares the typed password with the answer for the current
 * language, lifting the lock only on a match.
 */
#include "apps/framework/BloqueoNotas.h"

#include "Respuestas.h"
#include "apps/docs/notes/NotasTextos.h"
#include "apps/framework/ConversionTexto.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"

namespace zv {

BloqueoNotas::BloqueoNotas() {
    bloqueoPrefKey = KeyTextos::NOTAS_DESBLOQUEO;
    bloqueoKey = LocalizedText{Respuestas::NOTAS.es, Respuestas::NOTAS.en};
}

void BloqueoNotas::PonerTextos() {
    Escribir(acertijo, NotasTextos::ACERTIJO);
    Escribir(input_password_placeholder, Language::CONTRASEÑA);
    Escribir(boton_login, Language::VERIFICAR);
}

void BloqueoNotas::Login() {
    // Only the typed side is lowered, so the stored answers must already be in lower case to be
    // matched.
    if (!Iguales(ConversionTexto::Minusculas(Texto(input_password)), bloqueoKey[lang]))
        return AvisarError();
    // The clue button stays: the notes' own puzzles have clues of their own.
    DesactivarBloqueo();
}

}  // namespace zv
