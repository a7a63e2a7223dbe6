/*
 * Holds the camera app's wording as compile-time constants, each a Spanish text followed by its
 * English one. CameraController picks between the variants and indexes them with the current
 * language.
 */
#pragma once

#include "shell/LocalizedText.h"

namespace zv {

/// Texts of the camera app.
struct CamaraTextos {
    // The clue Pistas shows while soportaGyro is true. The length of 8 digits is also stated in
    // JUEGO_PISTA_1_NO, in both languages, so a code of another length means editing four texts.
    static inline constexpr LocalizedText JUEGO_PISTA_1_SI{
        "Elige un filtro y mira a tu alrededor con el móvil hasta encontrar una pantalla como la "
        "de los botones de filtro. Sigue sus flechas: con los dos filtros reunirás un código de 8 "
        "cifras. Si te cuesta, el botón de información te ayuda.",
        "Choose a filter and look around with your phone until you find a screen like the one on "
        "the filter buttons. Follow its arrows: with both filters you will collect an 8-digit "
        "code. If you get stuck, the info button helps."};
    // Also used on a device with a gyroscope once the player has chosen the easy mode, because
    // that choice clears soportaGyro. It therefore speaks of following arrows and not of looking
    // around.
    static inline constexpr LocalizedText JUEGO_PISTA_1_NO{
        "Elige un filtro y sigue las flechas correctas desde la pantalla de inicio, la que muestra "
        "los dos filtros. Con los dos filtros reunirás un código de 8 cifras.",
        "Choose a filter and follow the right arrows from the start screen, the one that shows "
        "both filters. With both filters you will collect an 8-digit code."};
    static inline constexpr LocalizedText GYROSCOPIO{"Giroscopio", "Gyroscope"};
    static inline constexpr LocalizedText PEDIR_PERMISOS{
        "Permitir utilizar la cámara para tener una experiencia mas inmersiva. No te preocupes, "
        "es solo para jugar",
        "Allow use of the camera to have a more immersive experience. Do not worry, it's just to "
        "play"};
    // Fills the place of the filter's name until one is chosen, and again after the preview is
    // closed.
    static inline constexpr LocalizedText SELECCIONAR_FILTRO{"Selecciona un filtro",
                                                             "Select a filter"};
    static inline constexpr LocalizedText SENSOR_NO{
        "Esta aplicación necesita una cámara y un giroscopio, y a este dispositivo le falta uno "
        "de los dos. Te ofrecemos un acertijo simplificado: lo más importante es seleccionar un "
        "filtro <sprite=15>",
        "This app needs a camera and a gyroscope, and this device lacks one of them. Here is a "
        "simplified riddle: the most important thing is to select a filter <sprite=15>"};
    // Quotes the label of the access button, which LanguageTranslation writes as ACCEDER or
    // ACCESS, so the two must change together.
    static inline constexpr LocalizedText SENSOR_SI{
        "Esta aplicación necesita permiso para usar la cámara: pulsa ACCEDER y acepta el aviso "
        "que aparecerá. Si tienes dudas, el botón de información de la izquierda te ayuda.",
        "This app needs permission to use the camera: press ACCESS and accept the prompt that "
        "follows. If in doubt, the info button on the left helps."};
    static inline constexpr LocalizedText B_H{"Busca y hallarás", "Look and you will find"};
    static inline constexpr LocalizedText INFO_SI{"VER", "WATCH"};
    // Refers to the accept button by the text of INFO_SI, so VER and WATCH must stay the same in
    // both.
    static inline constexpr LocalizedText INFO_DESC{
        "Selecciona un filtro y empieza a buscar a través de tu cámara. ¿No lo tienes claro? "
        "Selecciona 'VER' para mirar el acertijo en modo fácil",
        "Select a filter and start finding through your camera. Don't you get it? Select 'WATCH' "
        "to enter easy mode"};

    CamaraTextos() = delete;
};

}  // namespace zv
