/*
 * Keeps the error and warning texts as constant Spanish and English pairs, read by language index
 * or walked through Entradas().
 */
#pragma once

#include <span>

#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Error and warning messages: wrong passwords, failed scans, apps that are not open yet.
struct MensajesError {
    // The spelling of this name is repeated as a string in Entradas(), so a rename has to touch
    // both.
    static inline constexpr LocalizedText PASS_INCOR_TRY_AGAAIN{
        "Contraseña incorrecta, vuelva a intentarlo de nuevo", "Incorrect password, try again"};
    // Covers both fields in one message, without telling the player which of the two was wrong.
    static inline constexpr LocalizedText AVISO_USUS_PASS_FAIL{
        "Usuario o contraseña incorrecta, vuelva a intentarlo de nuevo",
        "Incorrect username or password, try again"};
    static inline constexpr LocalizedText FALLO_SEGURIDAD{"Fallo de seguridad", "Security failure"};
    static inline constexpr LocalizedText FALLO_DEDO{
        "¿No eres tú? Contesta a la pregunta de seguridad",
        "Are not you? Answer the security question"};
    // Title of a notice whose body is the next entry; they are separate because an alert takes its
    // title and content as two arguments.
    static inline constexpr LocalizedText NO_TAN_RAPIDO_TITULO{"NO TAN RÁPIDO", "NOT SO FAST"};
    static inline constexpr LocalizedText NO_TAN_RAPIDO_DESCRIPCION{
        "Esta aplicación se desbloqueará más adelante, vuelve a comprobarlo luego",
        "This application will be unlocked later. Check it again"};
    static inline constexpr LocalizedText CAMARA_FALLO{
        "Hay un problema con tu cámara. Vuelve más tarde",
        "There's a problem with your camera. Come back later"};
    static inline constexpr LocalizedText TELEFONO_FALLO{"Fallo en el sistema. Vuelve más tarde",
                                                         "System failure. Come back later"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    // Everything here is static, so an instance would hold nothing; deleting the constructor makes
    // creating one a compile error.
    MensajesError() = delete;
};

}  // namespace zv
