#pragma once

#include "shell/EnlacesTienda.h"

namespace zv {

/// Names of the saved progress keys and the store links.
///
/// The key strings name data already saved on players' phones: they are kept exactly as they
/// are, odd spellings and letter case included ("ZV2_Toggle", "MOSTABLE_ZB2"), and must never
/// be tidied up.
struct KeyTextos {
    static constexpr const char* ANDROID_URL = EnlacesTienda::ANDROID;
    static constexpr const char* IOS_URL = EnlacesTienda::IOS;
    static constexpr const char* ZV3_URL = EnlacesTienda::ZV3;
    /// Lower-cased name of the chat that ended the game (a string).
    static constexpr const char* ZV2_USER = "ZV_USER";
    /// The intro has been played to its end.
    static constexpr const char* ENTRADILLA_KEY = "ZV2_INIT";
    /// The language index chosen at the first start (an integer, 0 or 1).
    static constexpr const char* IDIOMA_KEY = "IDIOMA_SELECCIONADO";
    static constexpr const char* GALERIA_DESBLOQUEO = "ZV2_GALERIA";
    static constexpr const char* NOTAS_DESBLOQUEO = "ZV2_NOTAS";
    static constexpr const char* DOCUMENTOS_DESBLOQUEO = "ZV2_DOCUMENTOS";
    static constexpr const char* RECETAS_DESBLOQUEO = "ZV2_RECETAS";
    static constexpr const char* MUSICA_DESBLOQUEO = "ZV2_MUSICA";
    static constexpr const char* BOXTOBOX_DESBLOQUEO = "ZV2_DROPBOX";
    static constexpr const char* TELEFONO_DESBLOQUEO = "ZV2_TELEFONO";
    static constexpr const char* MAPS_DESBLOQUEO = "ZV2_MAPAS";
    static constexpr const char* CORREO_DESBLOQUEO = "ZV2_CORREO";
    static constexpr const char* INTERNET_DESBLOQUEO = "ZV2_INTERNET";
    /// Mobile data has been switched on: the held-back messages are out.
    static constexpr const char* AJUSTES_TOGGLE_DATOS = "ZV2_Toggle";
    static constexpr const char* AJUSTES_BLOQUEO_INTERNO_KEY = "ZV2_AJUSTES_INTERNO";
    static constexpr const char* MUSICA_MOSTRAR_NOTIFIACION = "MOSTABLE_ZB2";
    static constexpr const char* WITZAPP_MENSAJE_FINAL_KEY = "WITZAP_FINAL_KEY";
    static constexpr const char* NOTAS_MANZANA_KEY = "MANZANOTA";
    static constexpr const char* NOTAS_TAREAS_KEY = "TAREOTA";
    static constexpr const char* CAMARA_PRIMERA_VEZ_KEY = "CAM_AVISO_INICIAL";
    static constexpr const char* CAMARA_USAR_CAM = "USAR_CAMARA";
    /// The game has been finished; the end screen comes back at every start.
    static constexpr const char* ZV2_FIN = "QT_GAMES_ZV2";

    KeyTextos() = delete;
};

}  // namespace zv
