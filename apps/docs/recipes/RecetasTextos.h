#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the recipe site: its login's clues (from the puzzle answers: the mail's user number
/// and the passenger's name on the tickets) and the name of its one recipe.
struct RecetasTextos {
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::RECETAS_PISTA_1.es,
                                                             Respuestas::RECETAS_PISTA_1.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_2{Respuestas::RECETAS_PISTA_2.es,
                                                             Respuestas::RECETAS_PISTA_2.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{
        Respuestas::RECETAS_SOLUCION.es, Respuestas::RECETAS_SOLUCION.en};
    static inline constexpr LocalizedText PIZZA_ATUN{"Pizza con atún", "Tuna Pizza"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    RecetasTextos() = delete;
};

}  // namespace zv
