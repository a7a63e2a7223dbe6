/*
 * Lists the clue panel's captions by name, so they can be walked as a table.
 */
#include "apps/framework/AlertViewCluesTextos.h"

namespace zv {

std::span<const EntradaTexto> AlertViewCluesTextos::Entradas() {
    // Static because the returned span only points at this array.
    static const EntradaTexto entradas[] = {
        {"TITULO", &AlertViewCluesTextos::TITULO},
        {"PISTA1", &AlertViewCluesTextos::PISTA1},
        {"PISTA2", &AlertViewCluesTextos::PISTA2},
        {"PISTA_SOLUCION", &AlertViewCluesTextos::PISTA_SOLUCION},
        {"CERRAR", &AlertViewCluesTextos::CERRAR},
    };
    return entradas;
}

}  // namespace zv
