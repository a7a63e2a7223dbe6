/*
 * Holds the shared interface texts as compile-time pairs, Spanish first and English second, which
 * callers read by indexing with the language number. Entradas() exposes the same objects as a
 * list, so a lookup by member and a walk over the list see the same text.
 */
#pragma once

#include <span>

#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Common interface words and notices, shared by every screen.
struct Language {
    // Index 1 gives "ACCEPT"; 0, or an out-of-range value such as 7, gives "ACEPTAR".
    static inline constexpr LocalizedText ACEPTAR{"ACEPTAR", "ACCEPT"};
    static inline constexpr LocalizedText AVISO{"AVISO", "ALERT"};
    static inline constexpr LocalizedText PISTA{"PISTA", "CLUE"};
    static inline constexpr LocalizedText SOLUCION{"SOLUCIÓN", "SOLUTION"};
    static inline constexpr LocalizedText CERRAR{"CERRAR", "CLOSE"};
    static inline constexpr LocalizedText AYUDA{"AYUDA", "HELP"};
    static inline constexpr LocalizedText ERROR{"ERROR", "ERROR"};
    static inline constexpr LocalizedText BLOQUEADO{"BLOQUEADO", "BLOCKED"};
    static inline constexpr LocalizedText FILTRO{"FILTRO", "FILTER"};
    static inline constexpr LocalizedText NOMBRE_NO_ENCONTRADO{"Nombre no encontrado", "Unknown"};
    static inline constexpr LocalizedText USUARIO{"USUARIO", "USER"};
    static inline constexpr LocalizedText CONTRASEÑA{"CONTRASEÑA", "PASSWORD"};
    static inline constexpr LocalizedText NO_DISPONIBLE{"No disponible", "Not available"};
    static inline constexpr LocalizedText VERIFICAR{"VERIFICAR", "CHECK"};
    static inline constexpr LocalizedText RECORDAR_CONTRASEÑA{"Recordar contraseña",
                                                              "Remember password"};
    static inline constexpr LocalizedText BIENVENIDO{"BIENVENIDO", "WELCOME"};
    // Same words as CONTRASEÑA but not in capitals, so swapping one for the other changes what is
    // shown.
    static inline constexpr LocalizedText EMAI_PASSWORD{"Contraseña", "Password"};
    // Shown as the last step of the restart, where accepting quits the app. The literals are
    // joined as they stand, so the space closing a piece keeps two words apart.
    static inline constexpr LocalizedText AVISO_REINICIO_NUEVO_JUEGO{
        "La aplicación se cerrará reseteando los datos del juego. Para volver a jugar, inicia de "
        "nuevo",
        "The app will close by resetting the game data. To play again you must launch the app "
        "again"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    Language() = delete;
};

}  // namespace zv
