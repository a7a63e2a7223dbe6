#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/KeyTextos.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the email app and its lock. The clues and the password come from the puzzle answers
/// (the colours of the notes app's task list reveal the password).
struct EmailTextos {
    /// The internet app's unlock key: the mail lock takes a login only once it exists.
    static constexpr const char* hasKeyInternet = KeyTextos::INTERNET_DESBLOQUEO;
    /// The riddle the remember-password link shows once the internet app is open.
    static inline constexpr LocalizedText DESBLOQUEO{
        "Una nota bien coloreada te abrirá la puerta",
        "A note with the right colours will open the door"};
    /// The clue button before the browser and the documents are open.
    static inline constexpr LocalizedText APP_NO_DISPONIBLE{
        "Pistas no disponibles. Vuelve más tarde", "Clues not available. Come back later"};
    static inline constexpr LocalizedText CONTRASEÑA_NO_DISPONIBLE{
        "El sistema no puede recordar la contraseña. Deberías volver más tarde",
        "The system can not remember the password. Come back later"};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::CORREO_PISTA_1.es,
                                                             Respuestas::CORREO_PISTA_1.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_2{Respuestas::CORREO_PISTA_2.es,
                                                             Respuestas::CORREO_PISTA_2.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{Respuestas::CORREO_SOLUCION.es,
                                                                    Respuestas::CORREO_SOLUCION.en};
    /// The mail password in capitals, as the notes app's task list reveals it.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_KEY{Respuestas::CORREO.es,
                                                               Respuestas::CORREO.en};

    /// Every text entry, in the order above (the key name is not a text).
    static std::span<const EntradaTexto> Entradas();

    EmailTextos() = delete;
};

}  // namespace zv
