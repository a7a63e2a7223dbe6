/*
 * Runs the camera puzzle, either over a live camera picture with the gyroscope on or on a simpler
 * screen without sensors. Start tests for a gyroscope and keeps the result in soportaGyro, which
 * then decides the screen that Acceder opens and the clue that Pistas shows. On the sensor path,
 * InitCam checks the permission and CAM creates the feed, which Update fits to the screen;
 * camAvailable holds Update back until there is a feed. previewScreen names the open screen, set
 * before opening and cleared by ClosePreview.
 */
#include "apps/media/camera/CameraController.h"

#include "apps/framework/AlertViewClues.h"
#include "apps/media/camera/CamaraTextos.h"
#include "apps/media/camera/GyroController.h"
#include "engine/core/Object.h"
#include "engine/platform/CameraFeed.h"
#include "engine/platform/Device.h"
#include "engine/platform/Gyroscope.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

namespace {
constexpr eng::Color kBlanco{255, 255, 255, 255};
constexpr eng::Color kNegro{0, 0, 0, 255};

// Both helpers skip a null target, so a reference the layout leaves unset costs only its own
// effect.
void Mostrar(eng::Object* _o, bool _si) {
    if (_o) _o->setActive(_si);
}
void Poner(eng::Text* _t, const std::string& _texto) {
    if (_t) _t->setText(_texto);
}
}  // namespace

CameraController::CameraController() = default;
CameraController::CameraController(const CameraController& other) = default;
CameraController::~CameraController() = default;

void CameraController::Awake() {
    App::Awake();
    // Regaining the focus makes a new feed (another app may have taken the camera meanwhile).
    focusListener_ = eng::Device::addFocusListener([this](bool _foco) { FocoRecuperado(_foco); });
}

void CameraController::OnDestroy() {
    // The listener holds a bare this, so leaving it registered would let a focus change call into
    // a destroyed object.
    eng::Device::removeFocusListener(focusListener_);
    backCam.reset();
}

void CameraController::Start() {
    startSequence(Inicio());
}

eng::Sequence CameraController::Inicio() {
    LanguageTranslation();
    if (eng::Gyroscope::supported()) {
        Poner(mensajeMainScreenSensores, CamaraTextos::SENSOR_SI[lang]);
        soportaGyro = true;
        if (gyroController) gyroController->InitGyro();
    } else {
        Poner(mensajeMainScreenSensores, CamaraTextos::SENSOR_NO[lang]);
        soportaGyro = false;
    }
    // The wait makes this function a coroutine; with no co_await in it, it would be an ordinary
    // function that returns no Sequence.
    co_await eng::NextFrame{};
}

void CameraController::LanguageTranslation() {
    const std::string f = Language::FILTRO[lang];
    Poner(filtro1, f + " 1");
    Poner(filtro1Es, f + " 1");
    Poner(filtro2, f + " 2");
    Poner(filtro2Es, f + " 2");
    Poner(btnAccederTxt, lang == 0 ? "ACCEDER" : "ACCESS");
    Poner(filtroActual, CamaraTextos::SELECCIONAR_FILTRO[lang]);
    Poner(buscaHallarasTxt, CamaraTextos::B_H[lang]);
    Poner(lemaTxt, CamaraTextos::B_H[lang]);
}

void CameraController::Acceder() {
    startSequence(AccederPreview());
}

// With soportaGyro false, noGyroScreen opens, a frame passes, and the label and clue button appear
// without InitCam being started. With it true, camaraScreen gets a frame before InitCam starts,
// whether or not the permission is there yet.
eng::Sequence CameraController::AccederPreview() {
    if (soportaGyro) {
        AbrirScreenCamara();
        co_await eng::NextFrame{};
        startSequence(InitCam());
    } else {
        AbrirScreenNoGyro();
        co_await eng::NextFrame{};
    }
    Mostrar(filtroActual ? &filtroActual->object() : nullptr, true);
    Mostrar(clueBtn, true);
}

void CameraController::AbrirScreenCamara() {
    currentModo = MODO_JUEGO::MODO_ESPECIAL;
    // The motion sensors run only while the camera screen looks around: a phone's battery.
    eng::Gyroscope::setEnabled(soportaGyro);
    // OpenPreview is given no argument, and ClosePreview resets previewScreen to null, so the
    // screen has to be chosen again before each opening.
    previewScreen = camaraScreen;
    if (auto* mc = MobileController::controller) mc->PuzzleGameController(false);
    OpenPreview();
}

void CameraController::AbrirScreenNoGyro() {
    currentModo = MODO_JUEGO::MODO_NORMAL;
    previewScreen = noGyroScreen;
    if (auto* mc = MobileController::controller) mc->PuzzleGameController(false);
    OpenPreview();
}

void CameraController::PedirPermisos() {
    auto* mc = MobileController::controller;
    if (!mc) return;
    // The game's own words first; the system's prompt only once the player has accepted them.
    mc->AletViewDobleOpcion(Language::ERROR[lang], CamaraTextos::PEDIR_PERMISOS[lang], [this] {
        eng::CameraFeed::requestAuthorization();
        LanzarCoroutinaInitCam();
    });
}

void CameraController::LanzarCoroutinaInitCam() {
    startSequence(InitCam());
}

// Can run again later: it reads the permission afresh, so one withdrawn since the last run turns
// camAvailable off and Update stops adjusting the picture. Without the permission, pantallaNegra
// is left as it was.
eng::Sequence CameraController::InitCam() {
    co_await eng::NextFrame{};
    if (eng::CameraFeed::authorization() == eng::CameraFeed::Authorization::Granted) {
        puedoUsarLaCamara = true;
        Preferencias::SetIntAndSave(KeyTextos::CAMARA_USAR_CAM, 1);
        Mostrar(pantallaNegra, false);
        CAM();
    } else {
        camAvailable = false;
    }
}

void CameraController::CAM() {
    const auto devices = eng::CameraFeed::devices();
    if (devices.empty()) {
        camAvailable = false;
        return;
    }
    // A feed is made only if some device does not face front. With just a front camera backCam
    // stays as it was, so a first call leaves it null and starts nothing.
    bool trasera = false;
    for (const auto& d : devices)
        trasera = trasera || !d.isFrontFacing;
    if (trasera)
        backCam = std::make_shared<eng::CameraFeed>(eng::CameraFeed::defaultDevice(),
                                                    eng::Device::screenWidth(),
                                                    eng::Device::screenHeight());
    if (backCam) {
        backCam->play();
        if (background) background->setSource(backCam);
        camAvailable = true;
        currentModo = MODO_JUEGO::MODO_NORMAL;
    }
}

void CameraController::FocoRecuperado(bool _foco) {
    // puedoUsarLaCamara is set to true only in InitCam, so a focus change before the first grant
    // starts nothing; nor does one while this object is hidden.
    if (!_foco || !puedoUsarLaCamara || !object().activeInHierarchy()) return;
    startSequence(InitCam());
}

void CameraController::Update() {
    if (!camAvailable || !backCam) return;
    // The ratio in floating point: 1280 x 720 is 1.78, not 1.
    if (filter && backCam->height() > 0)
        filter->setAspectRatio(static_cast<float>(backCam->width()) /
                               static_cast<float>(backCam->height()));
    // The picture is turned against the angle the feed reports, so 90 gives a rotation of -90, and
    // a vertically mirrored feed is flipped back with a y scale of -1.
    if (background) {
        eng::RectTransform& rt = background->object().rect();
        rt.setLocalScale(backCam->videoVerticallyMirrored() ? eng::Vec2(1, -1) : eng::Vec2(1, 1));
        rt.setRotation(static_cast<float>(-backCam->videoRotationAngle()));
    }
}

void CameraController::SetFiltrosFalse() {
    for (eng::Object* f : filtros)
        Mostrar(f, false);
    for (eng::Text* t : filtrosTxt)
        if (t) t->setColor(kBlanco);
}

void CameraController::SetFiltrosEspecialesFalse() {
    for (eng::Object* f : filtrosEspeciales)
        Mostrar(f, false);
    for (eng::Text* t : filtrosTxt)
        if (t) t->setColor(kNegro);
}

void CameraController::ActivarFiltro(int _index) {
    SetFiltrosFalse();
    // An index out of range leaves everything in filtros hidden and filtroActual with its earlier
    // text.
    if (_index < 0 || _index >= static_cast<int>(filtros.size())) return;
    Mostrar(filtros[_index], true);
    if (_index < static_cast<int>(filtrosTxt.size()) && filtrosTxt[_index])
        filtrosTxt[_index]->setColor(kNegro);
    // The index counts from 0 and the label from 1: _index 0 gives the filter word followed by 1,
    // as LanguageTranslation writes on filtro1.
    Poner(filtroActual, std::string(Language::FILTRO[lang]) + " " + std::to_string(_index + 1));
}

void CameraController::ActivarFiltroEspecial(int _index) {
    SetFiltrosEspecialesFalse();
    if (_index < 0 || _index >= static_cast<int>(filtrosEspeciales.size())) return;
    Mostrar(filtrosEspeciales[_index], true);
    if (_index < static_cast<int>(filtrosTxt.size()) && filtrosTxt[_index])
        filtrosTxt[_index]->setColor(kNegro);
    Poner(filtroActual, std::string(Language::FILTRO[lang]) + " " + std::to_string(_index + 1));
}

void CameraController::ActivarModoEspecial() {
    currentModo = MODO_JUEGO::MODO_ESPECIAL;
}

void CameraController::ActivarImagen() {
    auto* mc = MobileController::controller;
    eng::Object* panel = mc ? mc->alertViewDoble : nullptr;
    // The panel's children are used by position: 0 title, 1 description, 2 accept button, 3 close
    // button, with a button's label as its first child. With fewer than four, or no Button at 2 or
    // 3, the panel is not opened.
    if (!panel || panel->childCount() < 4) return;
    auto* aceptar = panel->child(2)->getComponent<eng::Button>();
    auto* cerrar = panel->child(3)->getComponent<eng::Button>();
    if (!aceptar || !cerrar) return;
    // Old listeners must go first, or a second visit would leave two on each button and one press
    // would run both.
    aceptar->onClick().removeAllListeners();
    cerrar->onClick().removeAllListeners();
    auto texto = [](eng::Object* _o) { return _o ? _o->getComponent<eng::Text>() : nullptr; };
    Poner(texto(panel->child(0)), Language::AYUDA[lang]);
    Poner(texto(panel->child(1)), CamaraTextos::INFO_DESC[lang]);
    Poner(texto(panel->child(2)->child(0)), CamaraTextos::INFO_SI[lang]);
    Poner(texto(panel->child(3)->child(0)), Language::CERRAR[lang]);
    // Accepting swaps the screens in place, without ClosePreview. The old screen is hidden before
    // previewScreen changes, since it is reached through that pointer. Clearing soportaGyro
    // outlasts this preview: the next Acceder opens noGyroScreen too.
    aceptar->onClick().addListener([this, panel] {
        currentModo = MODO_JUEGO::MODO_NORMAL;
        Mostrar(previewScreen, false);
        previewScreen = noGyroScreen;
        Mostrar(previewScreen, true);
        panel->setActive(false);
        soportaGyro = false;
        eng::Gyroscope::setEnabled(false);
    });
    cerrar->onClick().addListener([panel] { panel->setActive(false); });
    panel->setActive(true);
}

void CameraController::ClosePreview() {
    eng::Gyroscope::setEnabled(false);
    auto* mc = MobileController::controller;
    // Undoes the PuzzleGameController(false) made when either screen was opened.
    if (mc) mc->PuzzleGameController(true);
    SetFiltrosFalse();
    Mostrar(clueBtn, false);
    if (mc && mc->Top())
        if (auto* img = mc->Top()->getComponent<eng::Image>()) img->setColor(barTopColor);
    Poner(filtroActual, CamaraTextos::SELECCIONAR_FILTRO[lang]);
    Mostrar(filtroActual ? &filtroActual->object() : nullptr, false);
    App::ClosePreview();
    // Cleared only after the base call, so that App::ClosePreview still finds the screen that was
    // open.
    previewScreen = nullptr;
}

void CameraController::OpenPanelPistas(std::string) {
    AlertViewClues* panel = PanelPistas();
    if (!panel) return;
    // The action may run after this app's object is gone, so it tests a reference to the object
    // before using this. The 1 it passes is the value Pistas expects in adDeseado.
    panel->AVC_Setter([this, vivo = object().ref()] {
        if (vivo) MostrarAnuncioBonificado(1);
    });
    panel->object().setActive(true);
}

void CameraController::Pistas() {
    if (adDeseado != 1) return;
    if (auto* mc = MobileController::controller)
        mc->AlertView(Language::PISTA[lang], soportaGyro ? CamaraTextos::JUEGO_PISTA_1_SI[lang]
                                                         : CamaraTextos::JUEGO_PISTA_1_NO[lang]);
}

}  // namespace zv
