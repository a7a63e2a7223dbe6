#include "shell/PuertasApps.h"

#include "apps/docs/boxtobox/DropBoxTextos.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MensajesError.h"

namespace zv {

const std::array<PuertaApp, PuertasApps::TOTAL>& PuertasApps::Tabla() {
    // The second BoxToBox box gives the camera, the maps and the phone back; the maps unlock
    // opens the settings, where the final phase starts.
    static const std::array<PuertaApp, TOTAL> tabla{{
        {"OpenCameraApp", DropBoxTextos::documentoBloqueadoKey2, Language::ERROR,
         MensajesError::CAMARA_FALLO},
        {"OpenMapsApp", DropBoxTextos::documentoBloqueadoKey2, MensajesError::NO_TAN_RAPIDO_TITULO,
         MensajesError::NO_TAN_RAPIDO_DESCRIPCION},
        {"OpenTelefono", DropBoxTextos::documentoBloqueadoKey2, Language::ERROR,
         MensajesError::TELEFONO_FALLO},
        {"OpenAjustesApp", KeyTextos::MAPS_DESBLOQUEO, MensajesError::NO_TAN_RAPIDO_TITULO,
         MensajesError::NO_TAN_RAPIDO_DESCRIPCION},
    }};
    return tabla;
}

}  // namespace zv
