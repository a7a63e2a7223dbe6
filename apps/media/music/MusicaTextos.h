#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the music app: for now the lock's riddle and its clue and solution, which come from
/// the puzzle answers (half the pizza dough's grams).
struct MusicaTextos {
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::MUSICA_PISTA_1.es,
                                                             Respuestas::MUSICA_PISTA_1.en};
    /// The lock's password itself, three digits.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{Respuestas::MUSICA.es,
                                                                    Respuestas::MUSICA.en};
    static inline constexpr LocalizedText ACERTIJO{
        "Para que la masa quede esponjosa, quédate con la mitad y apunta el resultado",
        "For a fluffy dough, keep half and write down the result"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    MusicaTextos() = delete;
};

}  // namespace zv
