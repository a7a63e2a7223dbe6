#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the music app. The lock's clue and solution, and the equalizer's clues, come from the
/// puzzle answers (half the pizza dough's grams; the lit windows of a city in the chats).
struct MusicaTextos {
    /// The banner shown when the player leaves the unlocked app.
    static inline constexpr LocalizedText notifiacion_play{
        "Sigue escuchando las canciones mientras navegas por el móvil",
        "Keep listening to the songs while browsing the mobile"};
    static inline constexpr LocalizedText JUEGO_PISTA_1{Respuestas::MUSICA_ECUALIZADOR_PISTA_1.es,
                                                        Respuestas::MUSICA_ECUALIZADOR_PISTA_1.en};
    static inline constexpr LocalizedText JUEGO_PISTA_2{Respuestas::MUSICA_ECUALIZADOR_PISTA_2.es,
                                                        Respuestas::MUSICA_ECUALIZADOR_PISTA_2.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::MUSICA_PISTA_1.es,
                                                             Respuestas::MUSICA_PISTA_1.en};
    /// The lock's password itself, three digits.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{Respuestas::MUSICA.es,
                                                                    Respuestas::MUSICA.en};
    static inline constexpr LocalizedText ACERTIJO{
        "Para que la masa quede esponjosa, quédate con la mitad y apunta el resultado",
        "For a fluffy dough, keep half and write down the result"};
    static inline constexpr LocalizedText CANCION_NO_OPEN{"No se puede reproducir la canción",
                                                          "Cannot play song"};
    static inline constexpr LocalizedText ALBUM_1{"Mirando ventanas en la ciudad",
                                                  "Looking at windows in the city"};
    static inline constexpr LocalizedText ALBUM_2{"Dos moscas por el desierto",
                                                  "Two flies in the desert"};
    /// The song titles of the list before they are revealed (the song screen uses the
    /// shorter Language::NOMBRE_NO_ENCONTRADO).
    static inline constexpr LocalizedText NOMBRE_NO_ENCONTRADO{"Nombre no encontrado",
                                                               "Name not found"};
    /// The songs that cannot be played are listed as "Cancion 1" and "Cancion 2".
    static inline constexpr LocalizedText CANCION{"Cancion", "Song"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    MusicaTextos() = delete;
};

}  // namespace zv
