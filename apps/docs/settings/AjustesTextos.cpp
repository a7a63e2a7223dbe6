/*
 * Pairs the settings app's texts with their names for lookup by name.
 */
#include "apps/docs/settings/AjustesTextos.h"

namespace zv {

std::span<const EntradaTexto> AjustesTextos::Entradas() {
    // Holds only the addresses of the texts, so building the table reads none of them. Static,
    // because the returned span points into it.
    static const EntradaTexto entradas[] = {
        {"JUEGO_PISTA_1", &AjustesTextos::JUEGO_PISTA_1},
        {"JUEGO_PISTA_2", &AjustesTextos::JUEGO_PISTA_2},
        {"JUEGO_PISTA_SOLUCION", &AjustesTextos::JUEGO_PISTA_SOLUCION},
        {"CONEXIONES", &AjustesTextos::CONEXIONES},
        {"DATOS", &AjustesTextos::DATOS},
        {"INFO", &AjustesTextos::INFO},
        {"DESARROLLADOR", &AjustesTextos::DESARROLLADOR},
        {"COLABORADOR", &AjustesTextos::COLABORADOR},
    };
    return entradas;
}

}  // namespace zv
