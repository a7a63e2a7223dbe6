#pragma once

#include "Respuestas.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the maps app. The low-battery notice that follows the maps unlock lives here too:
/// it is the maps app's news, even though the shell shows it.
struct MapasTextos {
    static inline constexpr LocalizedText BATERIA_BAJA_TITULO{"Batería baja", "Low battery"};
    static inline constexpr LocalizedText BATERIA_BAJA_DESCRIPCION{
        "Accede a ajustes y ajusta el brillo en el % correcto para prolongar la batería",
        "Access settings and adjust the brightness to the correct % to prolong the battery"};

    // The lock's riddle and clues. The clues and the password come from the puzzle answers.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::MAPAS_PISTA_1.es,
                                                             Respuestas::MAPAS_PISTA_1.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_2{Respuestas::MAPAS_PISTA_2.es,
                                                             Respuestas::MAPAS_PISTA_2.en};
    /// The lock's password itself, eight capitals.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{Respuestas::MAPAS.es,
                                                                    Respuestas::MAPAS.en};
    static inline constexpr LocalizedText ACERTIJO{
        "<b>Ir a:</b> \n<color=red>Calle Contacto Fantasma</color>",
        "<b>Go to:</b> \n<color=red>Ghost Contact Street</color>"};

    // The four saved places, and the address line of each one's map.
    static inline constexpr LocalizedText ULTIMA_BUSQUEDA{"Última búsqueda", "Last search"};
    static inline constexpr LocalizedText CASA{"Casa", "Home"};
    static inline constexpr LocalizedText TRABAJO{"Trabajo", "Work"};
    static inline constexpr LocalizedText UNIVERSIDAD{"Universidad", "University"};
    static inline constexpr LocalizedText DIRECCION_ULTIMA{"Embarcadero de El Palmar, Albufera",
                                                           "El Palmar jetty, Albufera"};
    static inline constexpr LocalizedText DIRECCION_CASA{"Ruzafa, Valencia", "Ruzafa, Valencia"};
    static inline constexpr LocalizedText DIRECCION_UNIVERSIDAD{"Escuela de Ingeniería Informática",
                                                                "School of Computer Engineering"};
    static inline constexpr LocalizedText DIRECCION_TRABAJO{"Tienda de videojuegos, calle de Sueca",
                                                            "Video game shop, Calle de Sueca"};

    MapasTextos() = delete;
};

}  // namespace zv
