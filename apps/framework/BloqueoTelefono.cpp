#include "apps/framework/BloqueoTelefono.h"

#include "apps/docs/TelefonoTextos.h"
#include "apps/framework/ConversionTexto.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"

namespace zv {

BloqueoTelefono::BloqueoTelefono() {
    bloqueoPrefKey = KeyTextos::TELEFONO_DESBLOQUEO;
    // The solution clue is the password itself.
    bloqueoKey = TelefonoTextos::DESBLOQUEO_PISTA_SOLUCION;
}

void BloqueoTelefono::PonerTextos() {
    Escribir(acertijoBloqueo, TelefonoTextos::ACERTIJO);
    Escribir(input_password_placeholder, Language::CONTRASEÑA);
    Escribir(boton_login, Language::VERIFICAR);
}

void BloqueoTelefono::Login() {
    if (!Iguales(ConversionTexto::Minusculas(Texto(input_password)), bloqueoKey[lang]))
        return AvisarError();
    OcultarPistaApp();
    DesactivarBloqueo();
}

void BloqueoTelefono::remapReferences(const eng::CloneMap& map) {
    Bloqueo::remapReferences(map);
    input_password = map.remap(input_password);
    input_password_placeholder = map.remap(input_password_placeholder);
    acertijoBloqueo = map.remap(acertijoBloqueo);
    boton_login = map.remap(boton_login);
}

}  // namespace zv
