#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/AvisoDatosDanados.h"

namespace eng {
class KeyboardHandle;
class Object;
}  // namespace eng

namespace zv {

class HistorialChat;
class NotificacionController;
class OperacionesChat;
class PanelPistas;
class SoundManager;

/// What the phone offers its apps: everything an app screen may ask of the shell, reached
/// through `MobileController::controller`. The shell's own screens, its panels and its flags stay
/// behind it; an app that needs something more of the phone adds it here, not a way around it.
class ServiciosMovil {
  public:
    virtual ~ServiciosMovil() = default;

    /// The language index (0 Spanish, 1 English) for the whole run.
    int language = 0;
    /// The on-screen keyboard last opened with OpenKeyBoard, or null. Apps read the typed text
    /// through it and close it.
    std::shared_ptr<eng::KeyboardHandle> keyboard;
    /// What the back key does while an app is open; the app framework installs it. It returns
    /// true when the app handled the key; without it, back from an app returns home.
    std::function<bool(eng::Object& _app)> atrasEnApp;

    // Set in the main layout.
    /// The clue panel (the app framework's).
    PanelPistas* alertClue = nullptr;
    /// The two-button alert panel; the camera app fills it itself, by child position.
    eng::Object* alertViewDoble = nullptr;
    /// The banner.
    NotificacionController* notification = nullptr;
    /// The chat history, kept for the whole phone.
    HistorialChat* bbdd = nullptr;
    /// The chat app, for the operations other screens call on it.
    OperacionesChat* chat = nullptr;

    // Alerts
    virtual void AlertView(const std::string& _titulo, const std::string& _contenido,
                           std::function<void()> _function = nullptr) = 0;
    virtual void AletViewDobleOpcion(const std::string& _titulo, const std::string& _contenido,
                                     std::function<void()> _function = nullptr) = 0;
    /// Hides the clue panel and both alert dialogs.
    virtual void DeshabilitarTodosLosAlerts() = 0;

    // Keyboard: "numerico" opens the phone pad, anything else the default layout.
    virtual void OpenKeyBoard(const std::string& _tipo) = 0;

    // Opening and closing apps
    /// Shows `_app` (its own icon's gate is the home screen's business) and hides the home screen.
    virtual void OpenApp(eng::Object* _app) = 0;
    /// Back to the home screen: the status bar turns transparent and the open app is hidden.
    virtual void ActivarPrincipal() = 0;
    /// The status bar: its image takes the open app's colour.
    virtual eng::Object* Top() const = 0;
    virtual eng::Object* getCurrentApp() const = 0;
    /// Hides the phone's frame and switches the canvas to the 3D view (false), or back (true).
    virtual void PuzzleGameController(bool _condition) = 0;

    // Sounds
    virtual zv::SoundManager* SoundManager() const = 0;

    // Mobile data, off at every launch until the settings app switches it on.
    virtual bool Internet() const = 0;
    virtual void ActivarInternet() = 0;

    // Game flow
    /// Ends the game with the chat of `usuario`: the end screen shows and stays at every start.
    virtual void LanzarFinJuego(std::string usuario) = 0;
    /// The low-battery notice, 7 s from now.
    virtual void LanzarMensajeBateriaBaja() = 0;

    // Saved data
    /// Tells the player that saved data was found damaged at the start (the preferences or the
    /// chat history): one notice, the worse of what was found.
    virtual void AvisarDatosDanados(AvisoDatosDanados::Estado _estado) = 0;

  protected:
    ServiciosMovil() = default;
    ServiciosMovil(const ServiciosMovil&) = default;
    ServiciosMovil& operator=(const ServiciosMovil&) = default;
};

}  // namespace zv
