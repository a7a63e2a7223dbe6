#pragma once

#include <span>

#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the chat app: the list's names, the answer button, its clue and the final notice.
struct WhatsappTextos {
    static inline const LocalizedText PREVIEW_CONTESTAR{"Contestar", "Answer"};
    static inline const LocalizedText PAPA{"Papa", "Dad"};
    static inline const LocalizedText JULIA{"Julia", "Julia"};
    static inline const LocalizedText DANIEL{"Daniel", "Daniel"};
    static inline const LocalizedText ALEX{"Alex", "Alex"};
    static inline const LocalizedText ANGEL{"Angel", "Angel"};
    /// The old school group; its name ends with the first icon of the chat icon sheet.
    static inline const LocalizedText GRUPO{"Buenos tiempos <sprite=0>", "Good times <sprite=0>"};
    static inline const LocalizedText DAVID{"David", "David"};
    static inline const LocalizedText BRENDA{"Brenda", "Brenda"};
    static inline const LocalizedText LAURA{"Laura", "Laura"};
    static inline const LocalizedText OSCAR{"Oscar", "Oscar"};
    static inline const LocalizedText DIANA{"Diana", "Diana"};
    static inline const LocalizedText JESUS{"Jesús", "Jesus"};
    static inline const LocalizedText DESBLOQUEO_PISTA_1{
        "Lee con calma cada conversación: los chats esconden muchas de las soluciones que buscas.",
        "Read every conversation carefully: the chats hide many of the answers you're looking "
        "for."};
    static inline const LocalizedText AVISO_FINAL_DESCRIPCION{
        "Has llegado al final. Avisa por Witzapp a la persona que crees que van a matar. Piénsalo "
        "bien: no te equivoques.",
        "You've reached the end. Use Witzapp to warn the person you think is going to be killed. "
        "Think it through: don't get it wrong."};
    /// The placeholder of the chat's message box, greyed while there is nothing to write.
    static inline const LocalizedText MENSAJE_PLACEHOLDER{"Mensaje", "Message"};
    /// Said by the answer button of a chat whose script the game cannot read: a fault of the
    /// installed game, which must not decide the player's ending.
    static inline const LocalizedText RESPUESTAS_NO_DISPONIBLES{
        "No se pueden cargar las respuestas de este chat. Reinstala el juego para recuperarlas.",
        "The answers of this chat cannot be loaded. Reinstall the game to get them back."};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    WhatsappTextos() = delete;
};

}  // namespace zv
