/*
 * Pairs each of the chat app's texts with its own name in one table, so the whole set can be
 * walked without naming the members.
 */
#include "apps/chat/WhatsappTextos.h"

namespace zv {

std::span<const EntradaTexto> WhatsappTextos::Entradas() {
    // Static because the returned span only points at this array: an ordinary local would be gone
    // once the call returns. A text added to the struct is listed only if its pair is added here
    // too.
    static const EntradaTexto entradas[] = {
        {"PREVIEW_CONTESTAR", &WhatsappTextos::PREVIEW_CONTESTAR},
        {"PAPA", &WhatsappTextos::PAPA},
        {"JULIA", &WhatsappTextos::JULIA},
        {"DANIEL", &WhatsappTextos::DANIEL},
        {"ALEX", &WhatsappTextos::ALEX},
        {"ANGEL", &WhatsappTextos::ANGEL},
        {"GRUPO", &WhatsappTextos::GRUPO},
        {"DAVID", &WhatsappTextos::DAVID},
        {"BRENDA", &WhatsappTextos::BRENDA},
        {"LAURA", &WhatsappTextos::LAURA},
        {"OSCAR", &WhatsappTextos::OSCAR},
        {"DIANA", &WhatsappTextos::DIANA},
        {"JESUS", &WhatsappTextos::JESUS},
        {"DESBLOQUEO_PISTA_1", &WhatsappTextos::DESBLOQUEO_PISTA_1},
        {"AVISO_FINAL_DESCRIPCION", &WhatsappTextos::AVISO_FINAL_DESCRIPCION},
        {"MENSAJE_PLACEHOLDER", &WhatsappTextos::MENSAJE_PLACEHOLDER},
        {"RESPUESTAS_NO_DISPONIBLES", &WhatsappTextos::RESPUESTAS_NO_DISPONIBLES},
    };
    return entradas;
}

}  // namespace zv
