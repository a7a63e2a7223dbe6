#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Picture.h"
#include "shell/AvisoDatosDanados.h"
#include "shell/PuertasApps.h"
#include "shell/ServiciosMovil.h"

namespace eng {
class Camera3D;
class Canvas;
class CanvasScaler;
class Image;
class Object;
class Text;
class Button;
class KeyboardHandle;
}  // namespace eng

namespace zv {

/// The found phone itself: the home screen with its icons, the status and bottom bars, the
/// shared alert dialogs, the banner, the speaker and the chat history. It owns the language for
/// the whole run. Every app reaches it through `controller`, which shows only the services of
/// `ServiciosMovil`; the shell's own screens (lock, intro, end) use `telefono`.
///
/// It is the first behaviour of the main scene to be created: in its creation it fixes the canvas
/// scaling and the frame rate, shows the end screen again if the game was finished, reads the
/// language and labels the icons, and only then publishes itself as `controller`.
class MobileController : public eng::BehaviourOf<MobileController>, public ServiciosMovil {
  public:
    static constexpr const char* kTypeName = "MobileController";

    /// The phone's services for the apps; null until the main scene's shell has been created.
    static inline ServiciosMovil* controller = nullptr;
    /// The same shell, whole, for the shell's own screens; set and cleared with `controller`.
    static inline MobileController* telefono = nullptr;

    eng::CanvasScaler* appScale = nullptr;
    float deviceDiagonal = 0;
    eng::Object* currentApp = nullptr;
    /// The status bar: its image takes the open app's colour.
    eng::Object* top = nullptr;
    eng::Object* principal = nullptr;
    eng::Object* bottom = nullptr;
    eng::Object* mainScreenBackground = nullptr;
    eng::Canvas* canvas = nullptr;
    /// Labels of the 15 home icons, in the order of kEtiquetasIngles.
    std::vector<eng::Text*> gameIcons;
    /// The end screen; it is shown again at creation while the game stays finished.
    eng::Object* endGame = nullptr;
    eng::Object* alertView = nullptr;
    /// The in-game mobile data: off at every launch until the settings app turns it on.
    bool internetInternoEnabled = false;
    zv::SoundManager* _soundManager = nullptr;

    // Not in the phone's own list, but part of its look and of the puzzles around it.
    /// The status bar battery, and the picture it takes once the low-battery notice was shown.
    eng::Image* bateria = nullptr;
    std::shared_ptr<eng::Picture> bateriaBaja;
    /// The view a full-screen 3D puzzle is drawn with (the camera app's); when unset the first
    /// 3D camera of the scene is used.
    eng::Camera3D* mainCamera = nullptr;

    /// English labels of the home icons by position (Spanish ones are those of the layout).
    static const std::vector<std::string>& EtiquetasIngles();

    MobileController() = default;
    MobileController(const MobileController& other) = default;
    ~MobileController() override;

    void Awake() override;
    void OnDestroy() override;

    // Creation and language
    void CheckDiagonalInch();
    void LanguageSelection();
    void InitSystem();
    void TraducirAppsPantallaPrincipal();

    // Opening and closing apps
    void OpenApp(eng::Object* _app) override;
    void OpenCameraApp(eng::Object* _app);
    void OpenMapsApp(eng::Object* _app);
    void OpenTelefono(eng::Object* _app);
    void OpenAjustesApp(eng::Object* _app);
    void ActivarPrincipal() override;
    /// How long after an app opens or closes a tap on the same spot counts as the second half of
    /// a double tap (seconds).
    static constexpr double kDobleToque = 0.3;
    void IgnorarSegundoToque();
    eng::Object* Top() const override { return top; }
    eng::Object* getCurrentApp() const override { return currentApp; }
    void setCurrentApp(eng::Object* _app) { currentApp = _app; }
    void PuzzleGameController(bool _condition) override;

    // Alerts
    void AlertView(const std::string& _titulo, const std::string& _contenido,
                   std::function<void()> _function = nullptr) override;
    void AletViewDobleOpcion(const std::string& _titulo, const std::string& _contenido,
                             std::function<void()> _function = nullptr) override;
    void RemoveButtonListeners(eng::Button* _aceptar, eng::Button* _cancelar);
    void DeshabilitarTodosLosAlerts() override;

    // Keyboard and mobile data
    void OpenKeyBoard(const std::string& _tipo) override;
    bool Internet() const override { return internetInternoEnabled; }
    void ActivarInternet() override { internetInternoEnabled = true; }

    // Game flow
    void LanzarFinJuego(std::string usuario) override;
    void LanzarMensajeBateriaBaja() override;
    void JugarDeNuevo();
    /// The restart: wipes the progress (keeping the language), returns the chat history to its
    /// first-launch state and closes the game after a last notice.
    eng::Sequence ReiniciarJuego();
    void ExitGame();
    void OpenGameURL();
    void OpenZV3();
    void CallMethod(std::function<void()> _f);

    zv::SoundManager* SoundManager() const override { return _soundManager; }

    /// Tells the player that saved data was found damaged at the start (the store or the chat
    /// history): one notice, the worse of what was found.
    void AvisarDatosDanados(AvisoDatosDanados::Estado _estado) override;

    /// The back key: the open app's own back action, else home.
    void Atras();

    void remapReferences(const eng::CloneMap& map) override;

  private:
    // Stops being the phone of the running game (when this is it).
    void Retirarse();
    AvisoDatosDanados::Estado avisoDatos_ = AvisoDatosDanados::NINGUNO;

    // Shows an app that passed its gate: the tap sound has already played.
    void Mostrar(eng::Object* _app);
    // Tap sound, then the gate of the table: the app opens only while its key is saved.
    void AbrirConPuerta(eng::Object* _app, PuertasApps::Puerta _puerta);
    eng::Sequence BateriaBaja();
};

}  // namespace zv
