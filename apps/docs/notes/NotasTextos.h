#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the notes app: for now the lock's riddle and its clues, which come from the puzzle
/// answers (the letters of the runner's workout notes).
struct NotasTextos {
    static inline constexpr LocalizedText ACERTIJO{
        "Las letras no se escriben: se consiguen corriendo",
        "Letters aren't written down: they're earned by running"};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::NOTAS_PISTA_1.es,
                                                             Respuestas::NOTAS_PISTA_1.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_2{Respuestas::NOTAS_PISTA_2.es,
                                                             Respuestas::NOTAS_PISTA_2.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{Respuestas::NOTAS_SOLUCION.es,
                                                                    Respuestas::NOTAS_SOLUCION.en};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    NotasTextos() = delete;
};

}  // namespace zv
