#pragma once

#include "shell/LocalizedText.h"

namespace zv {

/// What the phone says when an app's screen could not be built from the game's content: the
/// app stays closed and its icon says why, with the fault (file and line) below.
struct AppDanadaTextos {
    static inline constexpr LocalizedText DESCRIPCION{
        "Esta aplicación no se puede abrir: su contenido está dañado. Reinstala el juego para "
        "recuperarla.",
        "This app cannot be opened: its content is damaged. Reinstall the game to get it back."};

    AppDanadaTextos() = delete;
};

}  // namespace zv
