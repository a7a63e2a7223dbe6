#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/platform/AudioClip.h"
#include "shell/LocalizedText.h"

namespace eng {
class AudioSource;
class Image;
class Text;
}  // namespace eng

namespace zv {

/// The intro of the very first start: an overlay over the locked phone types a menacing message
/// one character at a time while its track plays and the background pulses between two colours.
/// The second half hides words as groups of eight bits. At the end the intro is marked as seen,
/// the player is greeted and the overlay goes, uncovering the lock screen. It cannot be skipped,
/// and the mark is stored only at the very end, so leaving halfway plays it all again.
class EntradillaController : public eng::BehaviourOf<EntradillaController> {
  public:
    static constexpr const char* kTypeName = "EntradillaController";

    /// Seconds between two characters of the plain lines and of the strange lines; the pause
    /// after each plain line, and before the strange lines.
    static constexpr double PASO_FRASES = 0.03;
    static constexpr double PASO_FRASES_RARAS = 0.02;
    static constexpr double PAUSA_LINEA = 2.0;
    static constexpr double PAUSA_RARAS = 1.75;
    /// The pulse rises for this long, holds the second colour and falls back.
    static constexpr double PULSO = 1.5;

    eng::Text* zonaTexto = nullptr;
    int lang = 0;
    std::vector<std::string> INICIO_FRASES_ES{"TÚ NO DEBERÍAS HABER ENCONTRADO ESTE TELÉFONO ",
                                              "Y MENOS... ", "HABERLO ENCENDIDO ",
                                              "PERO LO PEOR DE TODO... "};
    std::vector<std::string> INICIO_FRASES_EN{"YOU SHOULDN'T HAVE FOUND THIS PHONE ",
                                              "AND LESS... ", "TO HAVE TURNED IT ON ",
                                              "BUT WORST OF ALL... "};
    // Each group of eight digits is the ASCII code of one letter or a space.
    std::vector<std::string> INICIO_FRASES_RARAS_ES{
        "ES QUE SU VERDADERO DUEÑO QUIERE MAT01000001 01010010 00100000 ",
        "01000001 00100000 01010101 01001110 01000001 00100000 ",
        "PERSONA 01010001 01010101 01000101 00100000 ",
        "APARECE 01000101 01001110 00100000 01000101 01001100"};
    std::vector<std::string> INICIO_FRASES_RARAS_EN{
        "IS THAT ITS REAL OWNER WANTS TO KIL01001100 ", "01001111 01001110 01000101 00100000 ",
        "PERSON 01010100 01001000 01000001 01010100 00100000 ",
        "APPEARS 01001001 01001110 00100000 01001001 01010100"};
    static inline constexpr LocalizedText NOTIFICACION_INICIAL{
        "Has encontrado este teléfono en una calle de Valencia (España), pero nadie a tu "
        "alrededor parece ser su dueño... Consigue desbloquearlo y acude a “Info” para averiguar "
        "cómo jugar",
        "You have found this phone in a street in Valencia (Spain), but no one around you seems "
        "to be its owner...Get it unlocked and go to “Info” to find out how to play"};
    eng::Image* backgroundImage = nullptr;
    eng::Color colorBase{11, 10, 20, 255};
    eng::Color colorQuerido{58, 10, 18, 255};
    std::shared_ptr<eng::AudioClip> entradillaSound;
    eng::AudioSource* sourceFromSoundManager = nullptr;

    /// Creation: hides itself when the intro was already seen, else starts it.
    void Awake() override;
    /// The background pulse, every frame while shown.
    void Update() override;

    /// The blend weight of the pulse at game time `_segundos`: 0 to 1 in the first second and a
    /// half, held at 1 while above, back to 0 at 3 s, and again.
    static float PesoPulso(double _segundos);

  private:
    eng::Sequence Inicio();
    eng::Sequence EscribirFrases(std::vector<std::string> _frases);
    eng::Sequence EscribirFrasesRaras(std::vector<std::string> _frases);
    eng::Sequence Teclear(std::string _linea, double _paso);
    void Terminar();
    void Anadir(const std::string& _caracteres);

    std::string escrito_;
    // When the next character is due: characters keep their own pace even where a frame is
    // longer than the pause between two of them.
    double reloj_ = 0;
};

}  // namespace zv
