#include "apps/framework/BloqueoMusica.h"

#include "apps/framework/ConversionTexto.h"
#include "apps/media/MusicaTextos.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"

namespace zv {

BloqueoMusica::BloqueoMusica() {
    bloqueoPrefKey = KeyTextos::MUSICA_DESBLOQUEO;
    // The solution clue is the password itself.
    bloqueoKey = MusicaTextos::DESBLOQUEO_PISTA_SOLUCION;
}

void BloqueoMusica::PonerTextos() {
    Escribir(acertijoBloqueo, MusicaTextos::ACERTIJO);
    Escribir(input_password_placeholder, Language::CONTRASEÑA);
    Escribir(boton_login, Language::VERIFICAR);
}

void BloqueoMusica::Login() {
    if (!Iguales(ConversionTexto::Minusculas(Texto(input_password)), bloqueoKey[lang]))
        return AvisarError();
    // The clue button stays: the equalizer puzzle behind the lock has clues of its own.
    DesactivarBloqueo();
}

void BloqueoMusica::remapReferences(const eng::CloneMap& map) {
    Bloqueo::remapReferences(map);
    input_password = map.remap(input_password);
    input_password_placeholder = map.remap(input_password_placeholder);
    acertijoBloqueo = map.remap(acertijoBloqueo);
    boton_login = map.remap(boton_login);
}

}  // namespace zv
