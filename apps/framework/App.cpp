#include "apps/framework/App.h"

#include "apps/framework/AlertViewClues.h"
#include "engine/core/Object.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MobileController.h"

namespace zv {

namespace {

void Pintar(eng::Object* _objeto, eng::Color _color) {
    if (!_objeto) return;
    if (auto* image = _objeto->getComponent<eng::Image>()) image->setColor(_color);
}

void Activar(eng::Object* _objeto, bool _activo) {
    if (_objeto) _objeto->setActive(_activo);
}

// The on-screen keyboard, whoever opened it: the shell for an app, or a text field that took
// the focus. True when something was closed.
bool CerrarTeclado() {
    bool cerrado = false;
    if (auto* mc = MobileController::controller)
        if (mc->keyboard && mc->keyboard->isOpen()) {
            mc->keyboard->close();
            cerrado = true;
        }
    if (auto* events = eng::EventSystem::current())
        if (events->focused()) {
            events->setFocused(nullptr);
            cerrado = true;
        }
    if (auto abierto = eng::Keyboard::active())
        if (abierto->isOpen()) {
            abierto->close();
            cerrado = true;
        }
    return cerrado;
}

}  // namespace

AlertViewClues* App::PanelPistas() {
    auto* mc = MobileController::controller;
    // The shell keeps the panel as the phone sees it; it is this framework's own panel.
    return mc ? dynamic_cast<AlertViewClues*>(mc->alertClue) : nullptr;
}

eng::Object* App::Tocado() {
    eng::EventSystem* eventos = eng::EventSystem::current();
    return eventos ? eventos->selected() : nullptr;
}

int App::PosicionTocada() {
    eng::Object* tocado = Tocado();
    return tocado && tocado->parent() ? tocado->siblingIndex() : -1;
}

void App::Awake() {
    if (auto* mc = MobileController::controller) lang = mc->language;
    if (barName) barName->setText(appName[lang]);
    EscucharTeclaAtras();
}

void App::EscucharTeclaAtras() {
    // The phone's back key acts on the open app exactly as its back button does.
    auto* mc = MobileController::controller;
    if (!mc || mc->atrasEnApp) return;
    mc->atrasEnApp = [](eng::Object& _app) {
        App* app = _app.getComponent<App>();
        if (!app) return false;
        app->BackButton();
        return true;
    };
}

void App::OnEnable() {
    Pintar(top, barColor);
    if (auto* mc = MobileController::controller) Pintar(mc->Top(), barTopColor);
    AppEnable();
}

void App::TareasExtraCompletamenteApp() {
    if (auto* mc = MobileController::controller) mc->DeshabilitarTodosLosAlerts();
}

void App::ClosePreview() {
    isPreview = false;
    Activar(mainScreen, true);
    Activar(previewScreen, false);
}

void App::OpenPreview() {
    isPreview = true;
    Activar(mainScreen, false);
    Activar(previewScreen, true);
}

void App::MostrarAnuncioBonificado(int _posicion) {
    adDeseado = _posicion;
    Pistas();
}

void App::OpenPanelPistas(std::string _tipoPista) {
    AlertViewClues* panel = PanelPistas();
    if (!panel) return;
    int primera = 0;
    if (_tipoPista == "desbloqueo")
        primera = 4;
    else if (_tipoPista == "juego")
        primera = 1;
    if (primera != 0) {
        // Each action asks this same app for its clue; a hidden or destroyed app is left alone.
        auto pedir = [this, vivo = object().ref()](int _posicion) {
            return [this, vivo, _posicion] {
                if (vivo) MostrarAnuncioBonificado(_posicion);
            };
        };
        panel->AVC_Setter(pedir(primera), pedir(primera + 1), pedir(primera + 2));
    }
    panel->object().setActive(true);
}

void App::OnClickPanelPistas() {
    if (bloqueoPanel && bloqueoPanel->activeInHierarchy())
        OpenPanelPistas("desbloqueo");
    else
        OpenPanelPistas("juego");
}

void App::BackButton() {
    // Closing the keyboard does not use up the press: the same press goes on.
    CerrarTeclado();
    if (isPreview) {
        ClosePreview();
        return;
    }
    TareasExtraCompletamenteApp();
    if (auto* mc = MobileController::controller) mc->ActivarPrincipal();
}

}  // namespace zv
