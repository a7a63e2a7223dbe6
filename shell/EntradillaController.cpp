/*
 * Plays the intro as a chain of sequences: Inicio prepares the sound, EscribirFrases types the
 * plain lines, EscribirFrasesRaras types the strange ones, and Terminar stores the mark and hides
 * the overlay. Teclear does the typing for both halves. They share reloj_, a schedule in game time
 * that is moved forward by fixed steps, so delays do not add up. The background pulse runs apart
 * from the chain, in Update.
 */
#include "shell/EntradillaController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"
#include "shell/SoundManager.h"

namespace zv {

namespace {

double Ahora() {
    eng::Engine* engine = eng::Engine::current();
    return engine ? engine->time().time() : 0.0;
}

}  // namespace

void EntradillaController::Awake() {
    if (Preferencias::HasKey(KeyTextos::ENTRADILLA_KEY)) {
        object().setActive(false);
        return;
    }
    startSequence(Inicio());
}

// At 0.5 s the weight is 0.5; at 1.2 s the clamp gives 1; at 2.5 s the bounce gives 3 - 2.5 = 0.5.
// Negative times count as 0, since fmod would keep their sign.
float EntradillaController::PesoPulso(double _segundos) {
    // Bounced between 0 and PULSO, then clamped: one second up, one held, one down.
    const double ciclo = std::fmod(std::max(0.0, _segundos), 2 * PULSO);
    const double rebote = ciclo <= PULSO ? ciclo : 2 * PULSO - ciclo;
    return static_cast<float>(std::min(1.0, rebote));
}

void EntradillaController::Update() {
    if (backgroundImage)
        backgroundImage->setColor(eng::Color::lerp(colorBase, colorQuerido, PesoPulso(Ahora())));
}

eng::Sequence EntradillaController::Inicio() {
    if (auto* mc = MobileController::controller) lang = mc->language;
    // A source already set is kept; the sound manager's is only the fallback.
    if (!sourceFromSoundManager && SoundManager::soundInstance)
        sourceFromSoundManager = &SoundManager::soundInstance->EntradillaSource();
    if (sourceFromSoundManager) {
        sourceFromSoundManager->setVolume(0.9f);
        sourceFromSoundManager->setLoop(false);
        sourceFromSoundManager->setClip(entradillaSound);
    }
    eng::EndOfFrame finDelFotograma;
    co_await finDelFotograma;
    startSequence(
        EscribirFrases(lang == LocalizedText::INGLES ? INICIO_FRASES_EN : INICIO_FRASES_ES));
}

// The list is taken by value so that it lives in the sequence itself while the loop is suspended.
eng::Sequence EntradillaController::EscribirFrases(std::vector<std::string> _frases) {
    if (sourceFromSoundManager && sourceFromSoundManager->clip()) sourceFromSoundManager->play();
    reloj_ = Ahora();
    for (const std::string& frase : _frases) {
        eng::SequenceHandle linea = startSequence(Teclear(frase, PASO_FRASES));
        co_await linea;
        Anadir("\n");
        // The pause is added to the schedule, so a late frame shortens the wait. The 11 characters
        // of "Y MENOS... " take 0.33 s, and the next line is due 2.33 s after this one began.
        reloj_ += PAUSA_LINEA;
        eng::Seconds pausa{reloj_ - Ahora()};
        co_await pausa;
    }
    startSequence(EscribirFrasesRaras(lang == LocalizedText::INGLES ? INICIO_FRASES_RARAS_EN
                                                                    : INICIO_FRASES_RARAS_ES));
}

eng::Sequence EntradillaController::EscribirFrasesRaras(std::vector<std::string> _frases) {
    // Adds to the 2 s already waited after the last plain line, 3.75 s in all.
    reloj_ += PAUSA_RARAS;
    eng::Seconds pausa{reloj_ - Ahora()};
    co_await pausa;
    // No line break between these: they run on as one paragraph.
    for (const std::string& frase : _frases) {
        eng::SequenceHandle linea = startSequence(Teclear(frase, PASO_FRASES_RARAS));
        co_await linea;
    }
    Terminar();
}

eng::Sequence EntradillaController::Teclear(std::string _linea, double _paso) {
    std::size_t pos = 0;
    while (pos < _linea.size()) {
        // Steps by whole UTF-8 characters, so the two bytes of "Ú" are added together.
        const std::size_t siguiente = eng::utf8::next(_linea, pos);
        Anadir(_linea.substr(pos, siguiente - pos));
        pos = siguiente;
        reloj_ += _paso;
        // A character whose moment has already come (the frame was longer than the step)
        // follows at once.
        const double falta = reloj_ - Ahora();
        // The small tolerance keeps a rounding remainder from costing another wait.
        if (falta > 1e-6) {
            eng::Seconds espera{falta};
            co_await espera;
        }
    }
}

void EntradillaController::Anadir(const std::string& _caracteres) {
    escrito_ += _caracteres;
    if (zonaTexto) zonaTexto->setText(escrito_);
}

void EntradillaController::Terminar() {
    Preferencias::SetFlag(KeyTextos::ENTRADILLA_KEY);
    if (auto* mc = MobileController::controller)
        mc->AlertView(Language::BIENVENIDO[lang], NOTIFICACION_INICIAL[lang]);
    object().setActive(false);
}

}  // namespace zv
