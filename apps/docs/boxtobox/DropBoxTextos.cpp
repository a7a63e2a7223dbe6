/*
 * Lists the BoxToBox app's translated texts by name, including the riddles, clues and box codes.
 * The lock's answer and the two save keys are plain strings, not translated texts, so they are not
 * in the table.
 */
#include "apps/docs/boxtobox/DropBoxTextos.h"

namespace zv {

std::span<const EntradaTexto> DropBoxTextos::Entradas() {
    // Made on the first call and kept for the whole run, because callers receive a view and not a
    // copy. Each name repeats its member's, so a renamed text needs both halves of its pair
    // changed to stay in step.
    static const EntradaTexto entradas[] = {
        {"DESBLOQUEO_PISTA_1", &DropBoxTextos::DESBLOQUEO_PISTA_1},
        {"DESBLOQUEO_PISTA_2", &DropBoxTextos::DESBLOQUEO_PISTA_2},
        {"DESBLOQUEO_PISTA_SOLUCION", &DropBoxTextos::DESBLOQUEO_PISTA_SOLUCION},
        {"DOC_HTML_PISTA_1", &DropBoxTextos::DOC_HTML_PISTA_1},
        {"DOC_HTML_PISTA_2", &DropBoxTextos::DOC_HTML_PISTA_2},
        {"DOC_HTML", &DropBoxTextos::DOC_HTML},
        {"DOC_HTML_KEY", &DropBoxTextos::DOC_HTML_KEY},
        {"DOC_DIBUJOS", &DropBoxTextos::DOC_DIBUJOS},
        {"DOC_DIBUJOS_KEY", &DropBoxTextos::DOC_DIBUJOS_KEY},
        {"DOC_DIBUJOS_PISTA_1", &DropBoxTextos::DOC_DIBUJOS_PISTA_1},
        {"NOTIFICACION_CAM", &DropBoxTextos::NOTIFICACION_CAM},
        {"ACERTIJO", &DropBoxTextos::ACERTIJO},
        {"HACER_CALCULOS", &DropBoxTextos::HACER_CALCULOS},
        {"TICKET_TITULO", &DropBoxTextos::TICKET_TITULO},
        {"TICKET_SUB", &DropBoxTextos::TICKET_SUB},
        {"HTML_SUB", &DropBoxTextos::HTML_SUB},
        {"DISEÑO_TITULO", &DropBoxTextos::DISEÑO_TITULO},
        {"DISEÑO_SUB", &DropBoxTextos::DISEÑO_SUB},
        {"CHISTES_TITULO", &DropBoxTextos::CHISTES_TITULO},
        {"MANTENER_UNOS_SEGS", &DropBoxTextos::MANTENER_UNOS_SEGS},
    };
    return entradas;
}

}  // namespace zv
