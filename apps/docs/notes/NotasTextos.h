/*
 * Holds the notes app's texts as compile-time constants, each with its Spanish form first and its
 * English form second. The controller copies them into the layout's text fields and alerts by
 * language index, and compares one of them with what the player types. Texts that give away a
 * puzzle are built from Respuestas, while the rest are written out here. Being inline static
 * members, they can be pointed to from tables in several source files without a separate
 * definition.
 */
#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the notes app: the lock's riddle and clues, the owner's diary, the shopping list and
/// the task list with their clues. The answers and clues come from the puzzle answers.
struct NotasTextos {
    // The riddle is written here and not taken from Respuestas, so a change to the lock's answer
    // there does not update it.
    static inline constexpr LocalizedText ACERTIJO{
        "Las letras no se escriben: se consiguen corriendo",
        "Letters aren't written down: they're earned by running"};
    // Both languages are passed one by one, and the order matters: swapping .es and .en would
    // compile and show each player the other language. The initialisers must be constant
    // expressions, so the entries in Respuestas have to be constexpr as well.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::NOTAS_PISTA_1.es,
                                                             Respuestas::NOTAS_PISTA_1.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_2{Respuestas::NOTAS_PISTA_2.es,
                                                             Respuestas::NOTAS_PISTA_2.en};
    // Shown under the solution title, unlike the two clues before it, when Pistas runs with 6.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{Respuestas::NOTAS_SOLUCION.es,
                                                                    Respuestas::NOTAS_SOLUCION.en};
    // Shown by Pistas for number 7, the one the shopping list's clue button passes.
    static inline constexpr LocalizedText COMPRA_PISTA{Respuestas::NOTAS_COMPRA_PISTA_1.es,
                                                       Respuestas::NOTAS_COMPRA_PISTA_1.en};
    /// The missing food, in lower case: the shopping check compares the typed text with it.
    static inline constexpr LocalizedText COMPRA_PISTA_SOLUCION{Respuestas::NOTAS_COMPRA.es,
                                                                Respuestas::NOTAS_COMPRA.en};
    // Shown for number 10. It describes the task colours, whose real check is the index table in
    // NotasController, so the two have to be changed together.
    static inline constexpr LocalizedText TAREAS_PISTA{Respuestas::NOTAS_TAREAS_PISTA_1.es,
                                                       Respuestas::NOTAS_TAREAS_PISTA_1.en};
    // The eight diary phrases fill the preview's lines by position, first phrase in the first
    // line. A ninth would also have to be added to the array in LanguageTranslation to be shown.
    static inline constexpr LocalizedText NOTAS_PERSONALES_FRASE1{
        "Dos años con ella. Dos años tirados a la basura.",
        "Two years with her. Two years down the drain."};
    static inline constexpr LocalizedText NOTAS_PERSONALES_FRASE2{
        "Delante de todos, sonriendo, como si yo nunca hubiera existido.",
        "In front of everyone, smiling, as if I'd never existed."};
    static inline constexpr LocalizedText NOTAS_PERSONALES_FRASE3{
        "Dicen que el tiempo lo cura todo. A mí no me ha curado nada.",
        "They say time heals everything. It hasn't healed a thing."};
    static inline constexpr LocalizedText NOTAS_PERSONALES_FRASE4{
        "La psicóloga dice que cierre etapas. Eso voy a hacer.",
        "My psychologist says I should draw a line under things. That's exactly what I'll do."};
    static inline constexpr LocalizedText NOTAS_PERSONALES_FRASE5{
        "Ha dicho que sí, encantada. No se imagina nada.",
        "She said yes, delighted. She has no idea."};
    static inline constexpr LocalizedText NOTAS_PERSONALES_FRASE6{
        "Un sitio tranquilo, agua alrededor y nadie a esa hora.",
        "A quiet place, water all around and nobody there at that hour."};
    static inline constexpr LocalizedText NOTAS_PERSONALES_FRASE7{
        "Billete solo de ida. No pienso volver.", "One-way ticket. I'm not coming back."};
    static inline constexpr LocalizedText NOTAS_PERSONALES_FRASE8{
        "El viernes se acaba todo. El sábado seré otra persona, lejos de aquí.",
        "On Friday it all ends. On Saturday I'll be someone else, far from here."};
    // From here the task list: its title, then the nine tasks in the same order as the
    // controller's Tareas. These are labels only; the puzzle reads the colours of the images, so
    // rewording one does not affect the check.
    static inline constexpr LocalizedText NOTAS_OTROS_TAREAS_TITULO{"Tareas", "Task"};
    static inline constexpr LocalizedText NOTAS_OTROS_TAREAS_COMPRAR{"Comprar", "Buy"};
    static inline constexpr LocalizedText NOTAS_OTROS_TAREAS_LEER{"Leer libro", "Read book"};
    static inline constexpr LocalizedText NOTAS_OTROS_TAREAS_VIAJAR{"Viajar por todo el mundo",
                                                                    "Travel around the world"};
    static inline constexpr LocalizedText NOTAS_OTROS_TAREAS_PONERCOMIDA{"Poner comida a Pumuky",
                                                                         "Feed Pumuky"};
    static inline constexpr LocalizedText NOTAS_OTROS_TAREAS_APUNTES{"Pasar apuntes", "Notes"};
    static inline constexpr LocalizedText NOTAS_OTROS_TAREAS_RECETA{"Publicar receta",
                                                                    "Publish recipe"};
    static inline constexpr LocalizedText NOTAS_OTROS_TAREAS_TENIS{"Jugar al tenis",
                                                                   "Playing tennis"};
    static inline constexpr LocalizedText NOTAS_OTROS_TAREAS_BILLETES{"Comprar billetes",
                                                                      "But Tickets"};
    static inline constexpr LocalizedText NOTAS_OTROS_TAREAS_PROGRAMA{"Programar juego",
                                                                      "Game programming"};
    // The shopping list's title, followed by the food already on it. These items are never
    // compared with the typed text; only COMPRA_PISTA_SOLUCION is, so the missing food should not
    // appear among them.
    static inline constexpr LocalizedText NOTAS_OTROS_OTROS_TITULO{"Lista de la compra",
                                                                   "Shopping list"};
    static inline constexpr LocalizedText NOTAS_OTROS_OTROS_AGUA{"Agua", "Mineral water"};
    static inline constexpr LocalizedText NOTAS_OTROS_OTROS_CHOCOLATE{"Chocolate", "Chocolate"};
    static inline constexpr LocalizedText NOTAS_OTROS_OTROS_MAYO{"Mayonesa", "Mayonnaise"};
    static inline constexpr LocalizedText NOTAS_OTROS_OTROS_LECHE{"Leche", "Milk"};
    static inline constexpr LocalizedText NOTAS_OTROS_OTROS_QUESO{"Queso light", "Lighter cheese"};
    static inline constexpr LocalizedText NOTAS_OTROS_OTROS_PAPELHI{"Papel WC", "Toilet paper"};
    static inline constexpr LocalizedText NOTAS_OTROS_OTROS_ZANAHA{"Zanahorias", "Carrots"};
    static inline constexpr LocalizedText NOTAS_OTROS_OTROS_YOGUR{"Yogur natural",
                                                                  "Natural yogurt"};
    static inline constexpr LocalizedText NOTAS_OTROS_OTROS_MUESLI{"Muesli", "Muesli"};
    // The headings of the two groups on the app's main screen.
    static inline constexpr LocalizedText PERSONAL_NOTES{"Personales", "Personal notes"};
    static inline constexpr LocalizedText OTHER_NOTES{"Otras", "Other notes"};
    /// The shopping list's empty line, where the missing food is typed.
    static inline constexpr LocalizedText NOTAS_OTROS_OTROS_ANADIR{"Añadir a la lista…",
                                                                   "Add to the list…"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    // The struct is only a scope for static texts, so creating one is ruled out.
    NotasTextos() = delete;
};

}  // namespace zv
