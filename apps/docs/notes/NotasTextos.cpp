/*
 * Lists the lock's riddle, two clues and solution by name.
 */
#include "apps/docs/notes/NotasTextos.h"

namespace zv {

std::span<const EntradaTexto> NotasTextos::Entradas() {
    // Static, because the returned span only points at this array and must outlive the call.
    static const EntradaTexto entradas[] = {
        {"ACERTIJO", &NotasTextos::ACERTIJO},
        {"DESBLOQUEO_PISTA_1", &NotasTextos::DESBLOQUEO_PISTA_1},
        {"DESBLOQUEO_PISTA_2", &NotasTextos::DESBLOQUEO_PISTA_2},
        {"DESBLOQUEO_PISTA_SOLUCION", &NotasTextos::DESBLOQUEO_PISTA_SOLUCION},
    };
    return entradas;
}

}  // namespace zv
