#pragma once

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"

namespace eng {
class AsyncLoad;
class Button;
class CanvasScaler;
class Object;
class Slider;
}  // namespace eng

namespace zv {

/// The boot screen: offers Spanish or English on the very first start, stores the choice, and
/// loads the phone (scene 1) in the background behind a progress bar. Every later start goes
/// straight to loading.
class LanguageScene : public eng::BehaviourOf<LanguageScene> {
  public:
    static constexpr const char* kTypeName = "LanguageScene";
    /// The scene of the phone itself.
    static constexpr int kEscenaPrincipal = 1;

    eng::CanvasScaler* appScale = nullptr;
    eng::Object* panelIdioma = nullptr;
    eng::Object* panelLoading = nullptr;
    eng::Button* es = nullptr;
    eng::Button* en = nullptr;
    eng::Slider* progressBar = nullptr;

    /// A choice made for the player before the screen shows (the command line's --lang): taken
    /// as if the button had been pressed, only on a first start.
    std::optional<int> eleccionAutomatica;

    void Awake() override;
    void OnEnable() override;

    void CheckDiagonalInch();
    void SelectLanguage(int _l);
    void Interactuable(bool _status);
    void ActualizarSlider(float progreso);

  private:
    void EmpezarCarga();
    eng::Sequence LoadSceneAsync();

    std::shared_ptr<eng::AsyncLoad> operacionAsync;
    bool cargando_ = false;
};

}  // namespace zv
