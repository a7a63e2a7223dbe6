/*
 * Pairs each text of the email app with its name, so that the texts can be walked as one list.
 */
#include "apps/docs/email/EmailTextos.h"

namespace zv {

std::span<const EntradaTexto> EmailTextos::Entradas() {
    // Static because the returned span only points at the array and does not own it.
    static const EntradaTexto entradas[] = {
        {"DESBLOQUEO", &EmailTextos::DESBLOQUEO},
        {"APP_NO_DISPONIBLE", &EmailTextos::APP_NO_DISPONIBLE},
        {"CONTRASEÑA_NO_DISPONIBLE", &EmailTextos::CONTRASEÑA_NO_DISPONIBLE},
        {"DESBLOQUEO_PISTA_1", &EmailTextos::DESBLOQUEO_PISTA_1},
        {"DESBLOQUEO_PISTA_2", &EmailTextos::DESBLOQUEO_PISTA_2},
        {"DESBLOQUEO_PISTA_SOLUCION", &EmailTextos::DESBLOQUEO_PISTA_SOLUCION},
        {"DESBLOQUEO_PISTA_KEY", &EmailTextos::DESBLOQUEO_PISTA_KEY},
    };
    return entradas;
}

}  // namespace zv
