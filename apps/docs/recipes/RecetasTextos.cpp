/*
 * Pairs the recipe site's texts with their names for lookup by name.
 */
#include "apps/docs/recipes/RecetasTextos.h"

namespace zv {

std::span<const EntradaTexto> RecetasTextos::Entradas() {
    // Static, because the returned span does not own the rows.
    static const EntradaTexto entradas[] = {
        {"DESBLOQUEO_PISTA_1", &RecetasTextos::DESBLOQUEO_PISTA_1},
        {"DESBLOQUEO_PISTA_2", &RecetasTextos::DESBLOQUEO_PISTA_2},
        {"DESBLOQUEO_PISTA_SOLUCION", &RecetasTextos::DESBLOQUEO_PISTA_SOLUCION},
        {"PIZZA_ATUN", &RecetasTextos::PIZZA_ATUN},
    };
    return entradas;
}

}  // namespace zv
