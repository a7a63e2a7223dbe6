/*
 * Lists the calculator's texts by name in a static table, so the returned span stays valid after
 * the call.
 */
#include "apps/docs/calculator/CalculadoraTextos.h"

namespace zv {

std::span<const EntradaTexto> CalculadoraTextos::Entradas() {
    static const EntradaTexto entradas[] = {
        {"MAX_CHARS", &CalculadoraTextos::MAX_CHARS},
        {"CALCULADORA_SOLUCION_KEY", &CalculadoraTextos::CALCULADORA_SOLUCION_KEY},
    };
    return entradas;
}

}  // namespace zv
