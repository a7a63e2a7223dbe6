/*
 * Builds the table that pairs the name of each music text with a pointer to that text, for code
 * that walks the entries.
 */
#include "apps/media/music/MusicaTextos.h"

namespace zv {

std::span<const EntradaTexto> MusicaTextos::Entradas() {
    // Static because the returned span only points at this array, which must outlive the call.
    static const EntradaTexto entradas[] = {
        {"notifiacion_play", &MusicaTextos::notifiacion_play},
        {"JUEGO_PISTA_1", &MusicaTextos::JUEGO_PISTA_1},
        {"JUEGO_PISTA_2", &MusicaTextos::JUEGO_PISTA_2},
        {"DESBLOQUEO_PISTA_1", &MusicaTextos::DESBLOQUEO_PISTA_1},
        {"DESBLOQUEO_PISTA_SOLUCION", &MusicaTextos::DESBLOQUEO_PISTA_SOLUCION},
        {"ACERTIJO", &MusicaTextos::ACERTIJO},
        {"CANCION_NO_OPEN", &MusicaTextos::CANCION_NO_OPEN},
        {"ALBUM_1", &MusicaTextos::ALBUM_1},
        {"ALBUM_2", &MusicaTextos::ALBUM_2},
        {"NOMBRE_NO_ENCONTRADO", &MusicaTextos::NOMBRE_NO_ENCONTRADO},
        {"CANCION", &MusicaTextos::CANCION},
    };
    return entradas;
}

}  // namespace zv
