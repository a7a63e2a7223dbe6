#include "shell/LanguageScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "shell/DiagonalRule.h"
#include "shell/KeyTextos.h"
#include "shell/LocalizedText.h"
#include "shell/Preferencias.h"

namespace zv {

void LanguageScene::Awake() {
    CheckDiagonalInch();
}

void LanguageScene::OnEnable() {
    if (Preferencias::HasKey(KeyTextos::IDIOMA_KEY)) {
        EmpezarCarga();
        return;
    }
    if (panelIdioma) panelIdioma->setActive(true);
    if (eleccionAutomatica) SelectLanguage(*eleccionAutomatica);
}

void LanguageScene::CheckDiagonalInch() {
    const float diagonal = DiagonalEnPulgadas(eng::Device::screenWidth(),
                                              eng::Device::screenHeight(), eng::Device::dpi());
    if (appScale)
        appScale->setMatchWidthOrHeight(MatchPorDiagonal(diagonal, eng::Device::platform()));
}

void LanguageScene::SelectLanguage(int _l) {
    // Locked first, so that a second tap while the choice is being saved does nothing.
    Interactuable(false);
    if (cargando_) return;
    Preferencias::SetIntAndSave(KeyTextos::IDIOMA_KEY, LocalizedText::Indice(_l));
    EmpezarCarga();
}

void LanguageScene::Interactuable(bool _status) {
    if (es) es->setInteractable(_status);
    if (en) en->setInteractable(_status);
}

void LanguageScene::ActualizarSlider(float progreso) {
    if (progressBar) progressBar->setValue(progreso);
}

void LanguageScene::EmpezarCarga() {
    if (cargando_) return;
    cargando_ = true;
    startSequence(LoadSceneAsync());
}

eng::Sequence LanguageScene::LoadSceneAsync() {
    co_await eng::NextFrame{};
    if (panelIdioma) panelIdioma->setActive(false);
    if (panelLoading) panelLoading->setActive(true);
    ActualizarSlider(0);
    if (eng::Engine* engine = eng::Engine::current())
        operacionAsync = engine->scenes().loadSceneAsync(kEscenaPrincipal);
    // The frame that starts the load shows the empty bar: the worker just started may already
    // have moved on, and reading it here would make that first frame a matter of luck.
    while (operacionAsync) {
        co_await eng::NextFrame{};
        if (operacionAsync->isDone()) {
            operacionAsync.reset();
            co_return;
        }
        ActualizarSlider(operacionAsync->progress());
    }
}

}  // namespace zv
