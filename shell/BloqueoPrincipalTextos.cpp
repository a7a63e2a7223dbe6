/*
 * Pairs each clue's name with its text in a static table, which must outlive the call because the
 * returned span only points into it.
 */
#include "shell/BloqueoPrincipalTextos.h"

namespace zv {

std::span<const EntradaTexto> BloqueoPrincipalTextos::Entradas() {
    static const EntradaTexto entradas[] = {
        {"DESBLOQUEO_PISTA_1", &BloqueoPrincipalTextos::DESBLOQUEO_PISTA_1},
        {"DESBLOQUEO_PISTA_SOLUCION", &BloqueoPrincipalTextos::DESBLOQUEO_PISTA_SOLUCION},
    };
    return entradas;
}

}  // namespace zv
