#include "apps/media/music/MusicaTextos.h"

namespace zv {

std::span<const EntradaTexto> MusicaTextos::Entradas() {
    static const EntradaTexto entradas[] = {
        {"DESBLOQUEO_PISTA_1", &MusicaTextos::DESBLOQUEO_PISTA_1},
        {"DESBLOQUEO_PISTA_SOLUCION", &MusicaTextos::DESBLOQUEO_PISTA_SOLUCION},
        {"ACERTIJO", &MusicaTextos::ACERTIJO},
    };
    return entradas;
}

}  // namespace zv
