#pragma once

#include <string>

#include "shell/LocalizedText.h"

namespace zv {

/// What the player is told, once, when the saved game was found damaged at the start: either
/// everything that could still be read was kept, or nothing could be read and the game starts
/// over (the damaged file is always kept aside).
struct AvisoDatosDanados {
    enum Estado { NINGUNO = 0, REPARADOS = 1, PERDIDOS = 2 };

    static inline constexpr LocalizedText DATOS_REPARADOS{
        "Los datos guardados de la partida estaban dañados. Se ha recuperado todo lo que se "
        "podía leer y puedes seguir jugando.",
        "Your saved game was damaged. Everything that could still be read has been recovered, "
        "and you can play on."};
    static inline constexpr LocalizedText DATOS_PERDIDOS{
        "Los datos guardados de la partida estaban dañados y no se han podido leer, así que la "
        "partida empieza de nuevo. El archivo dañado se ha guardado aparte.",
        "Your saved game was damaged and could not be read, so the game starts over. The "
        "damaged file has been kept aside."};

    /// The text for `_estado` (empty for NINGUNO).
    static std::string Texto(Estado _estado, int _lang);

    AvisoDatosDanados() = delete;
};

}  // namespace zv
