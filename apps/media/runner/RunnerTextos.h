#pragma once

#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the running app (Tap Tap Run).
struct RunnerTextos {
    /// The app's one clue: the workout notes hold the letters, from training 1 on.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{
        "Busca letras en las notas de los entrenamientos. Empieza por el Entrenamiento 1 y sigue "
        "las indicaciones",
        "Look for letters in the workout notes. Start with Training 1 and follow the directions"};
    static inline constexpr LocalizedText DURACION{"Duración", "Duration"};
    static inline constexpr LocalizedText DISTANCIA{"Distancia", "Distance"};
    static inline constexpr LocalizedText MEDIA{"Media", "Average"};
    static inline constexpr LocalizedText ENTRENAMIENTO{"Entrenamiento", "Training"};
    static inline constexpr LocalizedText NOTAS{"Notas", "Notes"};

    RunnerTextos() = delete;
};

}  // namespace zv
