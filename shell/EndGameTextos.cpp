/*
 * Lists the end screen's texts as pairs of name and address, so that code can walk through them
 * without knowing the members.
 */
#include "shell/EndGameTextos.h"

namespace zv {

std::span<const EntradaTexto> EndGameTextos::Entradas() {
    // Static because the returned span only points at the array. A new text must be added here by
    // hand, as the compiler does not notice a missing entry.
    static const EntradaTexto entradas[] = {
        {"TRY_AGAIN", &EndGameTextos::TRY_AGAIN},
        {"VALORAR", &EndGameTextos::VALORAR},
        {"VOLVER_JUGAR", &EndGameTextos::VOLVER_JUGAR},
        {"VOLVER_JUGAR_MALO", &EndGameTextos::VOLVER_JUGAR_MALO},
        {"HISTORIA", &EndGameTextos::HISTORIA},
        {"AVISO_FINAL_BUENO", &EndGameTextos::AVISO_FINAL_BUENO},
        {"AVISO_FINAL_MALO", &EndGameTextos::AVISO_FINAL_MALO},
        {"JUGAR_DE_NUEVO", &EndGameTextos::JUGAR_DE_NUEVO},
        {"REINTENTAR_DESCRIPCION", &EndGameTextos::REINTENTAR_DESCRIPCION},
    };
    return entradas;
}

}  // namespace zv
