#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the gallery app. Its clues and its password come from the puzzle answers, so what
/// the notes app reveals, what the clues say and what the lock expects always agree.
struct GaleriaTextos {
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::GALERIA_PISTA_1.es,
                                                             Respuestas::GALERIA_PISTA_1.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_2{Respuestas::GALERIA_PISTA_2.es,
                                                             Respuestas::GALERIA_PISTA_2.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{
        Respuestas::GALERIA_SOLUCION.es, Respuestas::GALERIA_SOLUCION.en};
    /// The lock's password: four digits and two capitals, shown by the notes app's shopping list.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_KEY{Respuestas::GALERIA.es,
                                                               Respuestas::GALERIA.en};
    static inline constexpr LocalizedText DESBLOQUEO_ACERTIJO{
        "Antes de mirar fotos, apunta lo que falta por comprar",
        "Before looking at photos, write down what's left to buy"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    GaleriaTextos() = delete;
};

}  // namespace zv
