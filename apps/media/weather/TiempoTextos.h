/*
 * Holds the title and body of the alert that TiempoController raises when its clip ends, Spanish
 * first and English second.
 */
#pragma once

#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the weather app.
struct TiempoTextos {
    static inline constexpr LocalizedText ERROR_TITULO{"Fallo de acceso", "Access failure"};
    static inline constexpr LocalizedText ERROR_BODY{
        "No tienes conexión a Internet. La aplicación se cerrará",
        "No Internet conection. The app will close"};

    TiempoTextos() = delete;
};

}  // namespace zv
