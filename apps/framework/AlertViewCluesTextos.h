#pragma once

#include <span>

#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Captions of the clue panel: its title, the three clue buttons and the close button.
struct AlertViewCluesTextos {
    static inline constexpr LocalizedText TITULO{"PISTAS", "CLUES"};
    static inline constexpr LocalizedText PISTA1{"PISTA 1", "CLUE 1"};
    static inline constexpr LocalizedText PISTA2{"PISTA 2", "CLUE 2"};
    static inline constexpr LocalizedText PISTA_SOLUCION{"SOLUCIÓN", "SOLUTION"};
    static inline constexpr LocalizedText CERRAR{"CERRAR", "CLOSE"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    AlertViewCluesTextos() = delete;
};

}  // namespace zv
