#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the phone app. The lock's riddle and clues come from the puzzle answers (the digits
/// read through the camera's two filters).
struct TelefonoTextos {
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::TELEFONO_PISTA_1.es,
                                                             Respuestas::TELEFONO_PISTA_1.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_2{Respuestas::TELEFONO_PISTA_2.es,
                                                             Respuestas::TELEFONO_PISTA_2.en};
    /// The lock's password itself, eight digits of 0 and 1.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{Respuestas::TELEFONO.es,
                                                                    Respuestas::TELEFONO.en};
    static inline constexpr LocalizedText ACERTIJO{"Los filtros hacen fotos perfectas",
                                                   "Filters make perfect photos"};
    // The three entries of the call log and the two tabs.
    static inline constexpr LocalizedText SARA{"Sara entrenadora", "Sara coach"};
    static inline constexpr LocalizedText PAPA{"Papa", "Dad"};
    static inline constexpr LocalizedText PSICOLOGA{"Psicóloga", "Psychologist"};
    static inline constexpr LocalizedText LLAMADAS{"Llamadas", "Calls"};
    static inline constexpr LocalizedText CONTACTOS{"Contactos", "Contacts"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    TelefonoTextos() = delete;
};

}  // namespace zv
