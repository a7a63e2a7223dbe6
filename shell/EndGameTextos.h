/*
 * Holds the end screen's wording in both languages, Spanish first and English second.
 * EndGameController picks one of the two by its language index, for the captions in TraducirTextos
 * and for the pop-ups when a button is pressed. The names and events are written out in the
 * literals, so a change to the story has to be made in both languages and in each text that
 * mentions it.
 */
#pragma once

#include <span>

#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the end screen: both endings, the story of the case and the three choices.
struct EndGameTextos {
    // Caption of the button whose pop-up shows REINTENTAR_DESCRIPCION.
    static inline const LocalizedText TRY_AGAIN{"Volver a intentar", "Try again"};
    // Written to two labels, valorar_c_Txt and valorar_i_Txt, so a change here shows in both.
    static inline const LocalizedText VALORAR{"Valorar", "Rate"};
    static inline const LocalizedText VOLVER_JUGAR{"Volver a jugar", "New Game"};
    // Kept apart from VOLVER_JUGAR because the Spanish captions differ, although the English ones
    // are the same.
    static inline const LocalizedText VOLVER_JUGAR_MALO{"Nuevo juego", "New Game"};
    // The compiler joins neighbouring literals with nothing between them, so each piece carries
    // its own trailing space; dropping one would run two words together. The only comma outside
    // the quotes is the one that ends the Spanish text and begins the English. The bold tags and
    // blank lines are part of the string. Details such as the boat's hour appear in both
    // languages, as 20:00 and as 8 pm, and have to be kept in step.
    static inline const LocalizedText HISTORIA{
        "<b>HISTORIA</b>\n\nHugo Soriano tenía 25 años. Estudiaba Ingeniería Informática en "
        "Valencia, trabajaba por las tardes en la tienda de videojuegos de Óscar y corría cada "
        "mañana por el antiguo cauce del Turia. Durante dos años programó con Diana Roig, su "
        "compañera de clase, un videojuego: «Ceniza».\n\nEn enero, Diana presentó «Ceniza» ella "
        "sola al Premio Indie de Madrid. Ganó, vendió el juego y consiguió trabajo en un gran "
        "estudio. El nombre de Hugo no aparecía ni en los créditos. Esa misma semana Julia le "
        "dejó, y poco después empezó a salir con Ángel, su mejor amigo.\n\nHugo dejó de ir a clase "
        "y empezó a preparar lo que él llamaba su «ajuste de cuentas». Cuando supo que Diana "
        "volvía a Valencia para dar una charla en la universidad, le escribió con la excusa de una "
        "segunda parte del juego y le pidió que no se lo contara a nadie. Alquiló una barca para "
        "dos en la Albufera para el viernes a las 20:00, compró un billete solo de ida a Roma para "
        "el sábado al amanecer, le dio sus ahorros a su padre y dejó a su gato Pumuky con Brenda, "
        "su vecina.\n\nEl jueves por la noche, con los datos móviles apagados para que nadie "
        "pudiera localizarle, se le cayó el teléfono en una calle de Ruzafa. Y lo encontraste tú.",
        "<b>STORY</b>\n\nHugo Soriano was 25. He studied Computer Engineering in Valencia, worked "
        "afternoons in Óscar's video game shop and ran every morning along the old Turia riverbed. "
        "For two years he and Diana Roig, a classmate, made a video game together: "
        "“Ceniza”.\n\nIn January, Diana entered “Ceniza” for the Indie Prize in Madrid on her own. "
        "She won, sold the game and landed a job at a big studio. Hugo's name wasn't even in the "
        "credits. That same week Julia left him, and soon afterwards she started going out with "
        "Ángel, his best friend.\n\nHugo stopped going to class and began preparing what he called "
        "“settling scores”. When he heard Diana was coming back to Valencia to give a talk at the "
        "university, he wrote to her about a sequel to the game and asked her not to tell anyone. "
        "He rented a boat for two on the Albufera for Friday at 8 pm, bought a one-way ticket to "
        "Rome for Saturday at dawn, gave his savings to his father and left his cat Pumuky with "
        "Brenda, his neighbour.\n\nOn Thursday night, with his mobile data switched off so that "
        "nobody could track him, he dropped his phone in a street in Ruzafa. And you found it."};
    // Goes with the ending chosen when the saved name matches the victim. That test uses
    // Respuestas::VICTIMA, while the name here is plain text, so changing one does not change the
    // other.
    static inline const LocalizedText AVISO_FINAL_BUENO{
        "<b>¡Enhorabuena! Avisaste a Diana a tiempo.</b> Llamó a la policía y no se acercó a la "
        "Albufera. Esa misma noche detuvieron a Hugo en el embarcadero de El Palmar, junto a una "
        "barca para dos con un solo chaleco salvavidas. Gracias a ti, Diana está a salvo.\n\nUn "
        "mes después, «Ceniza» volvió a publicarse con un nombre más en los créditos: Hugo "
        "Soriano. Diana contó que llevaba meses queriendo arreglarlo y nunca se atrevió a "
        "decírselo.",
        "<b>Congratulations! You warned Diana in time.</b> She called the police and stayed well "
        "away from the Albufera. That same night Hugo was arrested at the El Palmar jetty, next to "
        "a boat for two with a single life jacket. Thanks to you, Diana is safe.\n\nA month later "
        "“Ceniza” was re-released with one more name in the credits: Hugo Soriano. Diana said she "
        "had wanted to put it right for months but never dared to tell him."};
    // Covers each case in which the saved name is not the victim's, so it speaks of the wrong
    // person without naming anyone. Both endings are written to their labels whichever panel is
    // shown.
    static inline const LocalizedText AVISO_FINAL_MALO{
        "Has avisado a la persona equivocada... y justo entonces el teléfono se ha quedado sin "
        "batería. Hugo ha conseguido lo que quería y ahora huye del país. ¿Quieres volver atrás en "
        "el tiempo y salvar a la persona correcta?\n\nSi te está gustando el juego, valóralo y "
        "compártelo con tus amigos.",
        "You warned the wrong person... and right then the phone's battery died. Hugo got what he "
        "wanted and is now fleeing the country. Do you want to go back in time and save the right "
        "person?\n\nIf you're enjoying the game, please rate it and share it with your friends."};
    // Asks before MobileController.JugarDeNuevo is run. The warning about deleted data describes
    // that call, so the two must change together.
    static inline const LocalizedText JUGAR_DE_NUEVO{
        "Apagar el teléfono y empezar otra vez el juego (todos los datos se borrarán)",
        "Turn off and start the game again (all data will be deleted)"};
    // The counterpart of JUGAR_DE_NUEVO: it promises that the data is kept, and its callback calls
    // the chat's TryAgain instead of the shell's JugarDeNuevo.
    static inline const LocalizedText REINTENTAR_DESCRIPCION{
        "Reiniciar y avisar a otra persona (todos los datos se guardan)",
        "Restart and warn another person (all data is saved)"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    // The texts are static members, so an instance would hold nothing; deleting the constructor
    // turns an attempt to create one into a compile error.
    EndGameTextos() = delete;
};

}  // namespace zv
