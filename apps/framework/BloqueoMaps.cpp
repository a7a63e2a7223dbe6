/*
 * Guards the maps app with a riddle and a password compared in lower case on both sides.
 */
#include "apps/framework/BloqueoMaps.h"

#include "Respuestas.h"
#include "apps/framework/ConversionTexto.h"
#include "apps/media/maps/MapasTextos.h"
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

const LocalizedText& BloqueoMaps::Acertijo() const {
    return MapasTextos::ACERTIJO;
}

void BloqueoMaps::Login() {
    if (!Iguales(ConversionTexto::Minusculas(Texto(input_password)),
                 ConversionTexto::Minusculas(bloqueoKey[lang])))
        return AvisarError();
    // Reached only by a correct login: an unlock found in storage hides the overlay from
    // Bloqueo::Awake and does not pass through here.
    if (auto* mc = MobileController::controller) mc->LanzarMensajeBateriaBaja();
    OcultarPistaApp();
    DesactivarBloqueo();
}

}  // namespace zv
