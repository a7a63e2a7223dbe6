#include "apps/framework/BloqueoGaleria.h"

#include "apps/framework/ConversionTexto.h"
#include "apps/media/GaleriaTextos.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"

namespace zv {

BloqueoGaleria::BloqueoGaleria() {
    bloqueoPrefKey = KeyTextos::GALERIA_DESBLOQUEO;
    // The password the notes app reveals is the one this lock expects.
    bloqueoKey = GaleriaTextos::DESBLOQUEO_PISTA_KEY;
}

void BloqueoGaleria::PonerTextos() {
    Escribir(acertijoBloqueo, GaleriaTextos::DESBLOQUEO_ACERTIJO);
    Escribir(input_password_placeholder, Language::CONTRASEÑA);
    Escribir(boton_login, Language::VERIFICAR);
}

void BloqueoGaleria::Login() {
    if (!Iguales(ConversionTexto::Mayusculas(Texto(input_password)), bloqueoKey[lang]))
        return AvisarError();
    OcultarPistaApp();
    DesactivarBloqueo();
}

void BloqueoGaleria::remapReferences(const eng::CloneMap& map) {
    Bloqueo::remapReferences(map);
    input_password = map.remap(input_password);
    input_password_placeholder = map.remap(input_password_placeholder);
    acertijoBloqueo = map.remap(acertijoBloqueo);
    boton_login = map.remap(boton_login);
}

}  // namespace zv
