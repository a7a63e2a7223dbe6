/*
 * Pairs the phone app's texts with their names, so that a text can be found by its name.
 */
#include "apps/docs/phone/TelefonoTextos.h"

namespace zv {

std::span<const EntradaTexto> TelefonoTextos::Entradas() {
    // Static because the returned span only points at the array; a local one would be gone on
    // return.
    static const EntradaTexto entradas[] = {
        {"DESBLOQUEO_PISTA_1", &TelefonoTextos::DESBLOQUEO_PISTA_1},
        {"DESBLOQUEO_PISTA_2", &TelefonoTextos::DESBLOQUEO_PISTA_2},
        {"DESBLOQUEO_PISTA_SOLUCION", &TelefonoTextos::DESBLOQUEO_PISTA_SOLUCION},
        {"ACERTIJO", &TelefonoTextos::ACERTIJO},
        {"SARA", &TelefonoTextos::SARA},
        {"PAPA", &TelefonoTextos::PAPA},
        {"PSICOLOGA", &TelefonoTextos::PSICOLOGA},
        {"LLAMADAS", &TelefonoTextos::LLAMADAS},
        {"CONTACTOS", &TelefonoTextos::CONTACTOS},
    };
    return entradas;
}

}  // namespace zv
