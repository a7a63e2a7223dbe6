/*
 * Lists the gallery's texts as pairs of a name and a pointer to the text. The array is static, so
 * the returned span stays valid after the call.
 */
#include "apps/media/gallery/GaleriaTextos.h"

namespace zv {

std::span<const EntradaTexto> GaleriaTextos::Entradas() {
    static const EntradaTexto entradas[] = {
        {"DESBLOQUEO_PISTA_1", &GaleriaTextos::DESBLOQUEO_PISTA_1},
        {"DESBLOQUEO_PISTA_2", &GaleriaTextos::DESBLOQUEO_PISTA_2},
        {"DESBLOQUEO_PISTA_SOLUCION", &GaleriaTextos::DESBLOQUEO_PISTA_SOLUCION},
        {"DESBLOQUEO_PISTA_KEY", &GaleriaTextos::DESBLOQUEO_PISTA_KEY},
        {"DESBLOQUEO_ACERTIJO", &GaleriaTextos::DESBLOQUEO_ACERTIJO},
    };
    return entradas;
}

}  // namespace zv
