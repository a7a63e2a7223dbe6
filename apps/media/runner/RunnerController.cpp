/*
 * Fills the running app's list and its detail panel from the workouts read with the layout. Awake
 * writes the captions; a tap then goes through OpenWorkout, which picks the workout, fills the
 * panel and shows it, until ClosePreview hides it. The clue path is separate: the clue panel's
 * action asks for a rewarded ad, and Pistas raises the alert with the clue.
 */
#include "apps/media/runner/RunnerController.h"

#include "apps/framework/AlertViewClues.h"
#include "apps/media/runner/RunnerTextos.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Language.h"
#include "shell/MobileController.h"

namespace zv {

namespace {

// Lets a layout leave out a text: a null pointer is skipped.
void Escribir(eng::Text* _texto, const std::string& _valor) {
    if (_texto) _texto->setText(_valor);
}

}  // namespace

void RunnerController::Awake() {
    App::Awake();
    LanguageTranslation();
}

void RunnerController::LanguageTranslation() {
    Escribir(duracion_txt, RunnerTextos::DURACION[lang]);
    Escribir(distancia_txt, RunnerTextos::DISTANCIA[lang]);
    Escribir(media_txt, RunnerTextos::MEDIA[lang]);
    Escribir(nota_txt, RunnerTextos::NOTAS[lang]);
    // Captions count from 1 while the list counts from 0, so entry 0 reads "Entrenamiento 1" in
    // Spanish.
    for (size_t i = 0; i < entrenamientosText.size(); ++i)
        Escribir(entrenamientosText[i],
                 RunnerTextos::ENTRENAMIENTO[lang] + " " + std::to_string(i + 1));
    // Each button's second line, as a running log lists its workouts.
    for (size_t i = 0; i < entrenamientosResumen.size() && i < entrenamientos.size(); ++i)
        Escribir(entrenamientosResumen[i],
                 entrenamientos[i].distancia[lang] + "  ·  " + entrenamientos[i].duracion[lang]);
}

void RunnerController::OpenWorkout() {
    const int posicion = PosicionTocada();
    // A button beyond the authored workouts has nothing to show.
    if (posicion < 0 || posicion >= static_cast<int>(entrenamientos.size())) return;
    // The order matters: SetData reads current, and the panel is filled before it is shown.
    current = posicion;
    SetData();
    OpenPreview();
}

void RunnerController::SetData() {
    if (current < 0 || current >= static_cast<int>(entrenamientos.size())) return;
    const EntramientoItem& w = entrenamientos[static_cast<size_t>(current)];
    Escribir(in_duracion_txt, w.duracion[lang]);
    Escribir(in_distancia_txt, w.distancia[lang]);
    Escribir(in_media_txt, w.media[lang]);
    // The sticker is switched in both branches because the one panel serves every workout, and the
    // last one shown may have left it in the other state.
    if (w.nota.empty()) {
        if (imagenNota) imagenNota->setActive(false);
    } else {
        if (imagenNota) imagenNota->setActive(true);
        Escribir(in_nota_txt, w.nota);
    }
    Escribir(in_nota_desc_txt, w.notaDescripcion[lang]);
    // The maps are a separate list that shares the workouts' index, so its own size is checked
    // too.
    if (mapa && static_cast<size_t>(current) < mapas.size())
        mapa->setSprite(mapas[static_cast<size_t>(current)]);
}

void RunnerController::OpenPreview() {
    isPreview = true;
    if (previewScreen) previewScreen->setActive(true);
}

void RunnerController::ClosePreview() {
    isPreview = false;
    if (previewScreen) previewScreen->setActive(false);
}

void RunnerController::OpenPanelPistas(std::string) {
    // One clue in every state: the app has no lock.
    AlertViewClues* panel = PanelPistas();
    if (!panel) return;
    panel->AVC_Setter(
        [this, vivo = object().ref()] {
            // The reference is tested before this is used, since the panel may keep the action
            // after the controller is gone.
            if (vivo) MostrarAnuncioBonificado(1);
        },
        nullptr, nullptr);
    panel->object().setActive(true);
}

void RunnerController::Pistas() {
    ServiciosMovil* shell = MobileController::controller;
    // The same 1 that OpenPanelPistas passes to MostrarAnuncioBonificado; with another value no
    // alert appears.
    if (shell && adDeseado == 1)
        shell->AlertView(Language::PISTA[lang], RunnerTextos::DESBLOQUEO_PISTA_1[lang]);
}

}  // namespace zv
