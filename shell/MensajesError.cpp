/*
 * Lists the error and warning texts with their names, in a static array because the returned span
 * owns nothing and must stay valid after the call.
 */
#include "shell/MensajesError.h"

namespace zv {

std::span<const EntradaTexto> MensajesError::Entradas() {
    // Names are typed by hand beside the addresses: renaming a member does not change its string.
    static const EntradaTexto entradas[] = {
        {"PASS_INCOR_TRY_AGAAIN", &MensajesError::PASS_INCOR_TRY_AGAAIN},
        {"AVISO_USUS_PASS_FAIL", &MensajesError::AVISO_USUS_PASS_FAIL},
        {"FALLO_SEGURIDAD", &MensajesError::FALLO_SEGURIDAD},
        {"FALLO_DEDO", &MensajesError::FALLO_DEDO},
        {"NO_TAN_RAPIDO_TITULO", &MensajesError::NO_TAN_RAPIDO_TITULO},
        {"NO_TAN_RAPIDO_DESCRIPCION", &MensajesError::NO_TAN_RAPIDO_DESCRIPCION},
        {"CAMARA_FALLO", &MensajesError::CAMARA_FALLO},
        {"TELEFONO_FALLO", &MensajesError::TELEFONO_FALLO},
    };
    return entradas;
}

}  // namespace zv
