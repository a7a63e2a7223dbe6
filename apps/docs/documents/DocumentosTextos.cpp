/*
 * Pairs the name of each documents-app text with its address. The table is static, so the span
 * returned by Entradas remains valid after the call.
 */
#include "apps/docs/documents/DocumentosTextos.h"

namespace zv {

std::span<const EntradaTexto> DocumentosTextos::Entradas() {
    // The rows point at the texts rather than copying them. A new text needs its own row, or it
    // will not appear in the span.
    static const EntradaTexto entradas[] = {
        {"DOC_1", &DocumentosTextos::DOC_1},
        {"DOC_2", &DocumentosTextos::DOC_2},
        {"DOC_3", &DocumentosTextos::DOC_3},
        {"DOC_4", &DocumentosTextos::DOC_4},
        {"DOC_5", &DocumentosTextos::DOC_5},
        {"BILLETES_AVION_ACERTIJO", &DocumentosTextos::BILLETES_AVION_ACERTIJO},
        {"DESBLOQUEO_PISTA_1", &DocumentosTextos::DESBLOQUEO_PISTA_1},
        {"DESBLOQUEO_PISTA_2", &DocumentosTextos::DESBLOQUEO_PISTA_2},
        {"DESBLOQUEO_PISTA_SOLUCION", &DocumentosTextos::DESBLOQUEO_PISTA_SOLUCION},
        {"DOC1_PISTA_1", &DocumentosTextos::DOC1_PISTA_1},
        {"DOC1_PISTA_2", &DocumentosTextos::DOC1_PISTA_2},
        {"DOC1_PISTA_SOLUCION", &DocumentosTextos::DOC1_PISTA_SOLUCION},
    };
    return entradas;
}

}  // namespace zv
