#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/framework/App.h"
#include "apps/media/runner/EntramientoItem.h"

namespace eng {
class Image;
class Object;
class Picture;
class Text;
}  // namespace eng

namespace zv {

/// The running app (Tap Tap Run): the owner's log of workouts. A workout opens a panel over the
/// list with its time, distance, pace, route map and, for some, a note in the runner's own hand;
/// the notes lead from one workout to the next and spell the notes app's password.
class RunnerController : public eng::ComponentOf<RunnerController, App> {
  public:
    static constexpr const char* kTypeName = "RunnerController";

    /// The workouts, in the order of their buttons.
    std::vector<EntramientoItem> entrenamientos;
    /// The workout shown in the detail panel.
    int current = 0;
    /// The captions of the workout buttons, in order.
    std::vector<eng::Text*> entrenamientosText;
    /// The second line of each workout button (distance and time), in order.
    std::vector<eng::Text*> entrenamientosResumen;
    eng::Image* mapa = nullptr;
    eng::Text* duracion_txt = nullptr;
    eng::Text* distancia_txt = nullptr;
    eng::Text* media_txt = nullptr;
    eng::Text* nota_txt = nullptr;
    eng::Text* in_duracion_txt = nullptr;
    eng::Text* in_distancia_txt = nullptr;
    eng::Text* in_media_txt = nullptr;
    eng::Text* in_nota_txt = nullptr;
    eng::Text* in_nota_desc_txt = nullptr;
    /// The note's sticker, shown only for workouts with a note.
    eng::Object* imagenNota = nullptr;

    void Awake() override;
    void LanguageTranslation() override;
    void OpenPanelPistas(std::string _tipoPista) override;
    void Pistas() override;

    /// A workout button (the selected control): its sibling position is the workout.
    void OpenWorkout();
    /// Fills the detail panel with workout `current`.
    void SetData();
    /// Shows the detail panel over the list; the list stays shown beneath it.
    void OpenPreview();
    /// The detail panel's close button.
    void ClosePreview() override;

    /// The route map of each workout, found when the layout is read (a missing one is a fault
    /// of the layout).
    std::vector<std::shared_ptr<eng::Picture>> mapas;
};

}  // namespace zv
