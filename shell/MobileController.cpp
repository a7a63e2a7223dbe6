#include "shell/MobileController.h"

#include <algorithm>
#include <cctype>

#include "apps/media/maps/MapasTextos.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/layout/LayoutFault.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Device.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Preferences.h"
#include "engine/render3d/Camera3D.h"
#include "engine/ui/BackKeyButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/AppDanadaTextos.h"
#include "shell/DiagonalRule.h"
#include "shell/HistorialChat.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MensajesError.h"
#include "shell/NotificacionController.h"
#include "shell/PanelAlerta.h"
#include "shell/PanelPistas.h"
#include "shell/Preferencias.h"
#include "shell/PuertasApps.h"
#include "shell/SoundManager.h"

namespace zv {

namespace {

// The game runs at this rate on every device.
constexpr int kFotogramasPorSegundo = 30;

// The low-battery notice comes this long after the maps unlock, once the player has had time to
// look at the map.
constexpr double kEsperaBateriaBaja = 7.0;

void Activar(eng::Object* o, bool _activo) {
    if (o) o->setActive(_activo);
}

std::string Minusculas(std::string s) {
    // Chat names are plain ASCII ("Diana", "Jesus"): that is all the ending compares.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void PanelIncompleto(const char* _panel) {
    eng::DebugLog::error(std::string("MobileController: the ") + _panel +
                         " lacks its title, message or buttons; the alert is not shown");
}

}  // namespace

const std::vector<std::string>& MobileController::EtiquetasIngles() {
    static const std::vector<std::string> kEtiquetas = {
        "Witzapp",      "Tap Tap Run", "Notes",    "Weather", "Documents",
        "Pumu Recipes", "Music",       "BoxToBox", "Calc",    "Phone",
        "Maps",         "Settings",    "Info",     "Exit",    "Zorvik 3"};
    return kEtiquetas;
}

MobileController::~MobileController() {
    Retirarse();
}

void MobileController::Retirarse() {
    if (telefono != this) return;
    telefono = nullptr;
    controller = nullptr;
}

void MobileController::Awake() {
    // The order matters: the end screen shown by InitSystem must not need `controller` yet, and
    // every screen created after this one reads the language through `controller`.
    CheckDiagonalInch();
    LanguageSelection();
    controller = this;
    telefono = this;
    _soundManager = object().getComponent<zv::SoundManager>();
    object().setDontDestroyOnLoad();
    switch (Preferencias::get().recovery()) {
        case eng::Preferences::Recovery::None:
            break;
        case eng::Preferences::Recovery::Repaired:
            AvisarDatosDanados(AvisoDatosDanados::REPARADOS);
            break;
        case eng::Preferences::Recovery::Lost:
            AvisarDatosDanados(AvisoDatosDanados::PERDIDOS);
            break;
    }

    if (auto* events = eng::EventSystem::current()) {
        events->addBackListener([alive = object().ref(), this] {
            if (alive) Atras();
        });
    }
}

void MobileController::OnDestroy() {
    Retirarse();
}

void MobileController::CheckDiagonalInch() {
    deviceDiagonal = DiagonalEnPulgadas(eng::Device::screenWidth(), eng::Device::screenHeight(),
                                        eng::Device::dpi());
    if (appScale)
        appScale->setMatchWidthOrHeight(MatchPorDiagonal(deviceDiagonal, eng::Device::platform()));
}

void MobileController::LanguageSelection() {
    InitSystem();
    language = Preferencias::Idioma();
    TraducirAppsPantallaPrincipal();
}

void MobileController::InitSystem() {
    if (auto* engine = eng::Engine::current())
        engine->time().setTargetFrameRate(kFotogramasPorSegundo);
    eng::Preferences& prefs = Preferencias::get();
    if (prefs.hasKey(KeyTextos::ZV2_FIN)) LanzarFinJuego(prefs.getString(KeyTextos::ZV2_USER));
}

void MobileController::TraducirAppsPantallaPrincipal() {
    if (language != LocalizedText::INGLES) return;
    const auto& etiquetas = EtiquetasIngles();
    for (size_t i = 0; i < gameIcons.size() && i < etiquetas.size(); ++i)
        if (gameIcons[i]) gameIcons[i]->setText(etiquetas[i]);
}

// --- Apps ------------------------------------------------------------------------------------

void MobileController::OpenApp(eng::Object* _app) {
    if (_soundManager) _soundManager->PlopPlay();
    Mostrar(_app);
}

void MobileController::Mostrar(eng::Object* _app) {
    if (!_app) return;
    // An app whose screen could not be built stays closed and says why.
    if (const auto* fallo = _app->getComponent<eng::LayoutFault>()) {
        AlertView(Language::ERROR[language],
                  AppDanadaTextos::DESCRIPCION[language] + "\n\n" + fallo->first());
        return;
    }
    currentApp = _app;
    _app->setActive(true);
    Activar(principal, false);
    IgnorarSegundoToque();
}

void MobileController::IgnorarSegundoToque() {
    // A double tap on an icon (or on an app's back arrow) opens or closes once: its second tap
    // does not press what the new screen has under the finger.
    if (auto* eventos = eng::EventSystem::current()) eventos->ignoreSecondTap(kDobleToque);
}

void MobileController::AbrirConPuerta(eng::Object* _app, PuertasApps::Puerta _puerta) {
    if (_soundManager) _soundManager->PlopPlay();
    const PuertaApp& puerta = PuertasApps::De(_puerta);
    if (!Preferencias::HasKey(puerta.llave)) {
        AlertView(puerta.titulo[language], puerta.mensaje[language]);
        return;
    }
    Mostrar(_app);
}

void MobileController::OpenCameraApp(eng::Object* _app) {
    AbrirConPuerta(_app, PuertasApps::CAMARA);
}

void MobileController::OpenMapsApp(eng::Object* _app) {
    AbrirConPuerta(_app, PuertasApps::MAPAS);
}

void MobileController::OpenTelefono(eng::Object* _app) {
    AbrirConPuerta(_app, PuertasApps::TELEFONO);
}

void MobileController::OpenAjustesApp(eng::Object* _app) {
    AbrirConPuerta(_app, PuertasApps::AJUSTES);
}

void MobileController::ActivarPrincipal() {
    // A keyboard opened for the app (the notes' shopping line) does not stay up over the home
    // screen.
    if (keyboard) keyboard->close();
    if (top)
        if (auto* image = top->getComponent<eng::Image>()) image->setColor(eng::Color{0, 0, 0, 0});
    Activar(currentApp, false);
    currentApp = nullptr;
    Activar(principal, true);
    IgnorarSegundoToque();
}

void MobileController::PuzzleGameController(bool _condition) {
    Activar(top, _condition);
    Activar(mainScreenBackground, _condition);
    Activar(principal, _condition);
    Activar(bottom, _condition);
    if (!canvas) return;
    if (_condition) {
        canvas->setCamera(nullptr);
        canvas->setRenderMode(eng::RenderMode::ScreenOverlay);
        return;
    }
    eng::Camera3D* camara = mainCamera;
    if (!camara)
        if (eng::Scene* scene = object().scene())
            camara = scene->root().getComponentInChildren<eng::Camera3D>(true);
    canvas->setRenderMode(eng::RenderMode::CameraSpace);
    canvas->setCamera(camara);
}

void MobileController::Atras() {
    // The end screen has no way back: its own buttons are the only ways on, and what lies
    // beneath it (the chat, a restart's closing notice) must not be reached behind it.
    if (endGame && endGame->activeInHierarchy()) return;
    // An open dialog takes the key as its button would; the app hears it only without one.
    if (eng::Scene* scene = object().scene())
        if (eng::BackKeyButton::pressTopmost(*scene)) return;
    // Back with nothing open (the home or the lock screen) leaves the game as it leaves any
    // phone app: to the background, everything kept.
    if (!currentApp) {
        eng::Device::moveToBackground();
        return;
    }
    if (atrasEnApp && atrasEnApp(*currentApp)) return;
    ActivarPrincipal();
}

// --- Alerts ----------------------------------------------------------------------------------

void MobileController::AlertView(const std::string& _titulo, const std::string& _contenido,
                                 std::function<void()> _function) {
    PanelAlerta panel(alertView);
    if (!panel.UnBoton()) return PanelIncompleto("one-button alert panel");
    RemoveButtonListeners(panel.aceptar, nullptr);
    panel.titulo->setText(_titulo);
    panel.contenido->setText(_contenido);
    panel.aceptarTexto->setText(Language::ACEPTAR[language]);
    panel.aceptar->onClick().addListener([f = std::move(_function), alive = alertView->ref()] {
        if (f) f();
        if (eng::Object* p = alive.get()) p->setActive(false);
    });
    alertView->setActive(true);
}

void MobileController::AletViewDobleOpcion(const std::string& _titulo,
                                           const std::string& _contenido,
                                           std::function<void()> _function) {
    PanelAlerta panel(alertViewDoble);
    if (!panel.DosBotones()) return PanelIncompleto("two-button alert panel");
    RemoveButtonListeners(panel.aceptar, panel.cerrar);
    panel.titulo->setText(_titulo);
    panel.contenido->setText(_contenido);
    panel.aceptarTexto->setText(Language::ACEPTAR[language]);
    panel.cerrarTexto->setText(Language::CERRAR[language]);
    // Accept only runs the action: the action hides the dialog when it should go.
    panel.aceptar->onClick().addListener([f = std::move(_function)] {
        if (f) f();
    });
    panel.cerrar->onClick().addListener([alive = alertViewDoble->ref()] {
        if (eng::Object* p = alive.get()) p->setActive(false);
    });
    alertViewDoble->setActive(true);
}

void MobileController::RemoveButtonListeners(eng::Button* _aceptar, eng::Button* _cancelar) {
    for (eng::Button* b : {_aceptar, _cancelar}) {
        if (!b) continue;
        b->onClick().reset();
        b->onClick().removeAllListeners();
    }
}

void MobileController::DeshabilitarTodosLosAlerts() {
    if (alertClue) alertClue->Cerrar();
    Activar(alertView, false);
    Activar(alertViewDoble, false);
}

void MobileController::AvisarDatosDanados(AvisoDatosDanados::Estado _estado) {
    if (_estado <= avisoDatos_) return;
    avisoDatos_ = _estado;
    AlertView(Language::AVISO[language], AvisoDatosDanados::Texto(_estado, language));
}

// --- Keyboard --------------------------------------------------------------------------------

void MobileController::OpenKeyBoard(const std::string& _tipo) {
    keyboard = eng::Keyboard::open(_tipo == "numerico" ? eng::KeyboardHandle::Layout::PhonePad
                                                       : eng::KeyboardHandle::Layout::Default);
}

// --- Game flow -------------------------------------------------------------------------------

void MobileController::LanzarFinJuego(std::string usuario) {
    eng::Preferences& prefs = Preferencias::get();
    if (prefs.hasKey(KeyTextos::ZV2_USER)) prefs.deleteKey(KeyTextos::ZV2_USER);
    prefs.setString(KeyTextos::ZV2_USER, Minusculas(std::move(usuario)));
    prefs.setInt(KeyTextos::ZV2_FIN, 1);
    prefs.save();
    Activar(endGame, true);
}

void MobileController::LanzarMensajeBateriaBaja() {
    startSequence(BateriaBaja());
}

eng::Sequence MobileController::BateriaBaja() {
    co_await eng::Seconds{kEsperaBateriaBaja};
    if (bateria && bateriaBaja) bateria->setSprite(bateriaBaja);
    AlertView(MapasTextos::BATERIA_BAJA_TITULO[language],
              MapasTextos::BATERIA_BAJA_DESCRIPCION[language]);
}

void MobileController::JugarDeNuevo() {
    startSequence(ReiniciarJuego());
}

eng::Sequence MobileController::ReiniciarJuego() {
    const int idioma = language;
    eng::Preferences& prefs = Preferencias::get();
    prefs.deleteAll();
    // Kept in memory at once as well: a save in between (the game sent to the background) must
    // not write a store without the language.
    prefs.setInt(KeyTextos::IDIOMA_KEY, idioma);
    co_await eng::Seconds{0.01};
    Preferencias::SetIntAndSave(KeyTextos::IDIOMA_KEY, idioma);
    if (bbdd) bbdd->BorrarMensajesJugados();
    co_await eng::Seconds{0.5};
    if (bbdd) bbdd->OcultarMensajesDatos();
    co_await eng::Seconds{0.5};
    // The play-again dialog stayed up while the restart ran; the closing notice takes its place
    // (it would be drawn beneath it otherwise, and its button out of reach).
    Activar(alertViewDoble, false);
    Activar(alertView, false);
    AlertView(Language::AVISO[idioma], Language::AVISO_REINICIO_NUEVO_JUEGO[idioma],
              [] { eng::Device::quit(); });
}

void MobileController::ExitGame() {
    eng::Device::quit();
}

void MobileController::OpenGameURL() {
    eng::Device::openUrl(KeyTextos::ANDROID_URL);
}

void MobileController::OpenZV3() {
    eng::Device::openUrl(KeyTextos::ZV3_URL);
}

void MobileController::CallMethod(std::function<void()> _f) {
    if (_f) _f();
}

void MobileController::remapReferences(const eng::CloneMap& map) {
    // What no layout field names: the open app and the speaker found on this object.
    currentApp = map.remap(currentApp);
    _soundManager = map.remap(_soundManager);
}

}  // namespace zv
