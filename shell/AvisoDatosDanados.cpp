/*
 * Picks the notice by state and language index; NINGUNO or a value outside the enum gives an empty
 * string.
 */
#include "shell/AvisoDatosDanados.h"

namespace zv {

std::string AvisoDatosDanados::Texto(Estado _estado, int _lang) {
    switch (_estado) {
        case REPARADOS:
            return DATOS_REPARADOS[_lang];
        case PERDIDOS:
            return DATOS_PERDIDOS[_lang];
        case NINGUNO:
            break;
    }
    return {};
}

}  // namespace zv
