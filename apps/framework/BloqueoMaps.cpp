#include "apps/framework/BloqueoMaps.h"

#include "Respuestas.h"
#include "apps/framework/ConversionTexto.h"
#include "apps/media/MapasTextos.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"

namespace zv {

BloqueoMaps::BloqueoMaps() {
    bloqueoPrefKey = KeyTextos::MAPS_DESBLOQUEO;
    bloqueoKey = LocalizedText{Respuestas::MAPAS.es, Respuestas::MAPAS.en};
}

void BloqueoMaps::PonerTextos() {
    Escribir(acertijoBloqueo, MapasTextos::ACERTIJO);
    Escribir(input_password_placeholder, Language::CONTRASEÑA);
    Escribir(boton_login, Language::VERIFICAR);
}

void BloqueoMaps::Login() {
    if (!Iguales(ConversionTexto::Minusculas(Texto(input_password)),
                 ConversionTexto::Minusculas(bloqueoKey[lang])))
        return AvisarError();
    if (auto* mc = MobileController::controller) mc->LanzarMensajeBateriaBaja();
    OcultarPistaApp();
    DesactivarBloqueo();
}

void BloqueoMaps::remapReferences(const eng::CloneMap& map) {
    Bloqueo::remapReferences(map);
    input_password = map.remap(input_password);
    input_password_placeholder = map.remap(input_password_placeholder);
    acertijoBloqueo = map.remap(acertijoBloqueo);
    boton_login = map.remap(boton_login);
}

}  // namespace zv
