/*
 * Holds the browser's texts as compile-time pairs, Spanish first and English second, which are
 * indexed by the player's language. The clues and the solution are built from Respuestas, so a
 * change to the puzzle answers reaches them without an edit here; the other texts are written out
 * in place. Entradas offers the same constants as a list of names and addresses.
 */
#pragma once

#include <span>

#include "Respuestas.h"
#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the browser: the history list, the alerts of its entries, the lock's clues (from the
/// puzzle answers: the order of the weather video's symbols), and the texts of its three pages
/// with their addresses.
struct InternetTextos {
    // The captions count from 1 but the list's positions from 0, so ULTIMA_WEB_4 belongs to
    // position 3, the entry that raises an alert instead of opening a page.
    static inline constexpr LocalizedText ULTIMA_WEB_1{"Noticias", "News"};
    static inline constexpr LocalizedText ULTIMA_WEB_2{"Universidad", "University"};
    static inline constexpr LocalizedText ULTIMA_WEB_3{"Aeropuerto VLC", "VLC Airport"};
    static inline constexpr LocalizedText ULTIMA_WEB_4{"Escapar del país",
                                                       "Escape from the country"};
    // Shown after a page has opened, whereas AVISO_NO_DISPONIBLE is shown in place of a page.
    static inline constexpr LocalizedText AVISO_RECARGA{"No se puede recargar la página",
                                                        "Page cannot be refresh"};
    static inline constexpr LocalizedText AVISO_NO_DISPONIBLE{"No se encuentra la página",
                                                              "Page not found"};
    // Pistas picks this text for adDeseado 4, the next for 5 and the solution for 6.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{Respuestas::INTERNET_PISTA_1.es,
                                                             Respuestas::INTERNET_PISTA_1.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_2{Respuestas::INTERNET_PISTA_2.es,
                                                             Respuestas::INTERNET_PISTA_2.en};
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{
        Respuestas::INTERNET_SOLUCION.es, Respuestas::INTERNET_SOLUCION.en};
    static inline constexpr LocalizedText WEB_2_UNIVERSIDAD_INFORMATICA{
        "Universidad de Ingeniería Informática", "University of Computer Engineering"};
    // The hour is fixed text, not read from a clock. Both the arrivals and the departures block
    // show this same notice.
    static inline constexpr LocalizedText WEB_3_AVISO_ULTIMA_VISITA{
        "Los datos de estos vuelos se han consultado a las 18:00 h. Pueden haber cambiado.",
        "These flights were consulted at 18:00 h. They may have changed."};
    static inline constexpr LocalizedText WEB_3_AIRPORT{"VLC - AEROPUERTO", "VLC - AIRPORT"};
    static inline constexpr LocalizedText WEB_3_LLEGADAS{"LLEGADAS", "ARRIVALS"};
    static inline constexpr LocalizedText WEB_3_SALIDAS{"SALIDAS", "DEPARTURES"};
    // The heading over the four captions at the top of this struct.
    static inline constexpr LocalizedText ULTIMAS_VISITA_INFO{"Sitios web visitados recientemente",
                                                              "Recently visited websites"};
    /// The addresses in the pages' address bars: made-up sites, one per language.
    static inline constexpr LocalizedText WEB_1_URL{"diariodelturia.example/valencia",
                                                    "turiadaily.example/valencia"};
    static inline constexpr LocalizedText WEB_2_URL{"campus.informatica.example/acceso",
                                                    "campus.informatica.example/login?lang=en"};
    static inline constexpr LocalizedText WEB_3_URL{"vlc-aeropuerto.example/vuelos",
                                                    "vlc-airport.example/flights"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    // All members are static, so an object would hold nothing. Under C++20, which std::span needs,
    // the deleted constructor also rules out InternetTextos{}.
    InternetTextos() = delete;
};

}  // namespace zv
