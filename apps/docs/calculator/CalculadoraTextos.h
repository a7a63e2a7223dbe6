#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the calculator: the notice of a full display and the password the right
/// expression reveals (the private box's, from the puzzle answers).
struct CalculadoraTextos {
    static inline constexpr LocalizedText MAX_CHARS{
        "Has llegado al limite, borra la cálculadora para continuar",
        "You have reached the limit. Clean the calculator to continue"};
    static inline constexpr LocalizedText CALCULADORA_SOLUCION_KEY{Respuestas::BOXTOBOX_PRIVADO.es,
                                                                   Respuestas::BOXTOBOX_PRIVADO.en};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    CalculadoraTextos() = delete;
};

}  // namespace zv
