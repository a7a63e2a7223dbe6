/*
 * Lists the browser's texts by name, each paired with the address of its constant.
 */
#include "apps/docs/internet/InternetTextos.h"

namespace zv {

// A text added to InternetTextos does not appear here by itself: it needs its own line, with the
// name given both as string and as member. A slip in the member fails to compile, but one in the
// string goes unnoticed.
std::span<const EntradaTexto> InternetTextos::Entradas() {
    // Built on the first call and kept for the rest of the run, so the span stays valid after the
    // function returns.
    static const EntradaTexto entradas[] = {
        {"ULTIMA_WEB_1", &InternetTextos::ULTIMA_WEB_1},
        {"ULTIMA_WEB_2", &InternetTextos::ULTIMA_WEB_2},
        {"ULTIMA_WEB_3", &InternetTextos::ULTIMA_WEB_3},
        {"ULTIMA_WEB_4", &InternetTextos::ULTIMA_WEB_4},
        {"AVISO_RECARGA", &InternetTextos::AVISO_RECARGA},
        {"AVISO_NO_DISPONIBLE", &InternetTextos::AVISO_NO_DISPONIBLE},
        {"DESBLOQUEO_PISTA_1", &InternetTextos::DESBLOQUEO_PISTA_1},
        {"DESBLOQUEO_PISTA_2", &InternetTextos::DESBLOQUEO_PISTA_2},
        {"DESBLOQUEO_PISTA_SOLUCION", &InternetTextos::DESBLOQUEO_PISTA_SOLUCION},
        {"WEB_2_UNIVERSIDAD_INFORMATICA", &InternetTextos::WEB_2_UNIVERSIDAD_INFORMATICA},
        {"WEB_3_AVISO_ULTIMA_VISITA", &InternetTextos::WEB_3_AVISO_ULTIMA_VISITA},
        {"WEB_3_AIRPORT", &InternetTextos::WEB_3_AIRPORT},
        {"WEB_3_LLEGADAS", &InternetTextos::WEB_3_LLEGADAS},
        {"WEB_3_SALIDAS", &InternetTextos::WEB_3_SALIDAS},
        {"ULTIMAS_VISITA_INFO", &InternetTextos::ULTIMAS_VISITA_INFO},
        {"WEB_1_URL", &InternetTextos::WEB_1_URL},
        {"WEB_2_URL", &InternetTextos::WEB_2_URL},
        {"WEB_3_URL", &InternetTextos::WEB_3_URL},
    };
    return entradas;
}

}  // namespace zv
