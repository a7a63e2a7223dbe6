#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the documents app: the five documents' names, the tickets' riddle, and the clues of
/// the app's lock and of the tickets' code, which come from the puzzle answers.
struct DocumentosTextos {
    static inline constexpr LocalizedText DOC_1{"Instrucciones calculadora",
                                                "Calculator Instructions"};
    static inline constexpr LocalizedText DOC_2{"Billetes avión", "Airline tickets"};
    static inline constexpr LocalizedText DOC_3{"Puede tener uso", "Can have use"};
    static inline constexpr LocalizedText DOC_4{"Atajos teclado", "Keyboard shortcuts"};
    static inline constexpr LocalizedText DOC_5{"Cosas que hacer ...", "Things to do ..."};
    static inline constexpr LocalizedText BILLETES_AVION_ACERTIJO{
        "Despega, aterriza y sigue los rectángulos amarillos",
        "Take off, land and follow the yellow rectangles"};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::DOCUMENTOS_PISTA_1.es,
                                                             Respuestas::DOCUMENTOS_PISTA_1.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_2{Respuestas::DOCUMENTOS_PISTA_2.es,
                                                             Respuestas::DOCUMENTOS_PISTA_2.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{
        Respuestas::DOCUMENTOS_SOLUCION.es, Respuestas::DOCUMENTOS_SOLUCION.en};
    static inline constexpr LocalizedText DOC1_PISTA_1{Respuestas::DOCUMENTOS_BILLETES_PISTA_1.es,
                                                       Respuestas::DOCUMENTOS_BILLETES_PISTA_1.en};
    static inline constexpr LocalizedText DOC1_PISTA_2{Respuestas::DOCUMENTOS_BILLETES_PISTA_2.es,
                                                       Respuestas::DOCUMENTOS_BILLETES_PISTA_2.en};
    /// The tickets' code: each language's airport page gives its own.
    static inline constexpr LocalizedText DOC1_PISTA_SOLUCION{Respuestas::DOCUMENTOS_BILLETES.es,
                                                              Respuestas::DOCUMENTOS_BILLETES.en};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    DocumentosTextos() = delete;
};

}  // namespace zv
