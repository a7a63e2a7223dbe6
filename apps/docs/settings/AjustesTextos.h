#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the settings app. The clues and the brightness code come from the puzzle answers,
/// so the pictures that hint at the code and the check can never disagree.
struct AjustesTextos {
    static inline const LocalizedText JUEGO_PISTA_1{Respuestas::AJUSTES_PISTA_1.es,
                                                    Respuestas::AJUSTES_PISTA_1.en};
    static inline const LocalizedText JUEGO_PISTA_2{Respuestas::AJUSTES_PISTA_2.es,
                                                    Respuestas::AJUSTES_PISTA_2.en};
    /// The brightness code itself, four digits.
    static inline const LocalizedText JUEGO_PISTA_SOLUCION{Respuestas::AJUSTES.es,
                                                           Respuestas::AJUSTES.en};
    static inline const LocalizedText CONEXIONES{"Conexiones", "Connections"};
    static inline const LocalizedText DATOS{"Datos", "Mobile data"};
    static inline const LocalizedText INFO{"Información", "Information"};
    static inline const LocalizedText DESARROLLADOR{"Desarrollador", "Developer"};
    static inline const LocalizedText COLABORADOR{"Colaborador", "Collaborator"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    AjustesTextos() = delete;
};

}  // namespace zv
