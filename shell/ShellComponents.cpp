/*
 * Binds the shell's component types to the names that layouts write: fields, parsed properties and
 * operations. Most entries pair a name with a member pointer; sounds and the volume go through
 * parsers that report a bad value to the load context, and operations that open a screen look
 * their target up while the layout loads. The gated openers take their names from the progress
 * table, so the table and the layouts must agree on them.
 */
#include "shell/ShellComponents.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/LoadContext.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/TextJoin.h"
#include "engine/render3d/Camera3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/AjusteAlerta.h"
#include "shell/AssetPersistence.h"
#include "shell/CapaAlertas.h"
#include "shell/HistorialChat.h"
#include "shell/LanguageScene.h"
#include "shell/MobileController.h"
#include "shell/NotificacionController.h"
#include "shell/OperacionesChat.h"
#include "shell/PanelPistas.h"
#include "shell/PuertasApps.h"
#include "shell/RelojEstado.h"
#include "shell/RotuloPegar.h"
#include "shell/SombraTexto.h"
#include "shell/SoundManager.h"
#include "shell/TarjetaCentrada.h"

namespace zv {

namespace {

// The topmost object of the tree being loaded: app screens are found anywhere in it.
eng::Object& Raiz(eng::Object& o) {
    eng::Object* r = &o;
    while (r->parent())
        r = r->parent();
    return *r;
}

// An operation whose argument is a screen of the same layout, written as its object's name:
// onClick="#Movil.OpenApp(#AppNotas)". The screen is found when the layout is loaded, so a
// misspelt name is a load fault with its file and line, never a dead icon.
template <class T>
void OperacionConPantalla(eng::TypeBuilder<T>& _tipo, const std::string& _nombre,
                          void (T::*_metodo)(eng::Object*)) {
    // The registered function runs once per binding and returns the action to call later. On a
    // fault it fills error and returns an empty function instead.
    _tipo.type().addOperation(
        _nombre,
        [_metodo](eng::Component& c, const std::optional<std::string>& argumento,
                  std::string& error) -> std::function<void()> {
            // The component arrives by its base type, so the cast must succeed before the member
            // pointer can be called on it.
            T* t = dynamic_cast<T*>(&c);
            if (!t) {
                error = "wrong component type";
                return {};
            }
            // This check also keeps front() below from being called on an empty string.
            if (!argumento || argumento->empty()) {
                error = "needs the screen it opens, as in OpenApp(#AppNotas)";
                return {};
            }
            std::string_view nombre = *argumento;
            // The mark is optional: "#AppNotas" and "AppNotas" both look for AppNotas.
            if (nombre.front() == '#') nombre.remove_prefix(1);
            eng::Object& raiz = Raiz(c.object());
            // The root is compared on its own first, since it is not one of its own descendants.
            // The search starts from the root rather than from the component, because the screen
            // may sit in another branch of the tree.
            eng::Object* pantalla = raiz.name() == nombre ? &raiz : raiz.findDescendant(nombre);
            if (!pantalla) {
                error = eng::joinText({"no screen named '", nombre, "' in the layout"});
                return {};
            }
            // The action keeps a ref to the screen, not a bare pointer, and asks it again at each
            // run; if it no longer yields an object, the action does nothing.
            return [t, _metodo, ref = pantalla->ref()] {
                if (eng::Object* p = ref.get()) (t->*_metodo)(p);
            };
        });
}

// A sound of the packaged content; a missing one is a load fault.
std::shared_ptr<eng::AudioClip> Sonido(const std::string& _texto, eng::LoadContext& _ctx,
                                       std::string_view _propiedad) {
    // The trimmed name is used for loading, while a fault reports the text as the layout wrote it.
    const std::string nombre(eng::LayoutValues::trim(_texto));
    auto clip = eng::AudioClip::load(nombre);
    if (!clip) _ctx.badValue(_propiedad, _texto, "a sound of the content folder");
    return clip;
}

void Sonidos(eng::ComponentRegistry& r) {
    // Builds the setter for one sound field, so the four properties share one parser. The setter
    // copies both captures because it outlives this call; nombre stays a bare pointer, so pass a
    // string literal.
    auto clip = [](std::shared_ptr<eng::AudioClip> SoundManager::*campo, const char* nombre) {
        return [campo, nombre](SoundManager& s, const std::string& text, eng::LoadContext& ctx) {
            // A sound that failed to load was already reported by Sonido, and the field keeps what
            // it had.
            if (auto c = Sonido(text, ctx, nombre)) s.*campo = std::move(c);
        };
    };
    r.add<SoundManager>()
        .property("keyCalc", clip(&SoundManager::keyCalc, "keyCalc"))
        .property("musicFailCheck", clip(&SoundManager::musicFailCheck, "musicFailCheck"))
        .property("plop", clip(&SoundManager::plop, "plop"))
        .property("notificacion", clip(&SoundManager::notificacion, "notificacion"))
        .property("volume", [](SoundManager& s, const std::string& text, eng::LoadContext& ctx) {
            // Both ends are allowed: "0" and "1" pass, while "1.5", "-0.1" or text that is no
            // number is reported and leaves the volume as it was.
            auto v = eng::LayoutValues::toFloat(text);
            if (!v || *v < 0 || *v > 1) return ctx.badValue("volume", text, "0 to 1");
            // The volume belongs to the speaker's one source, not to a single clip.
            s.source.setVolume(*v);
        });
}

void Movil(eng::ComponentRegistry& r) {
    // The builder is kept in a variable because the operations that take a screen are added to it
    // after the chain of fields.
    auto movil = r.add<MobileController>();
    movil.field("appScale", &MobileController::appScale)
        .field("top", &MobileController::top)
        .field("principal", &MobileController::principal)
        .field("bottom", &MobileController::bottom)
        .field("mainScreenBackground", &MobileController::mainScreenBackground)
        .field("canvas", &MobileController::canvas)
        .field("gameIcons", &MobileController::gameIcons)
        .field("endGame", &MobileController::endGame)
        .field("alertClue", &MobileController::alertClue)
        .field("alertView", &MobileController::alertView)
        .field("alertViewDoble", &MobileController::alertViewDoble)
        .field("notification", &MobileController::notification)
        .field("bbdd", &MobileController::bbdd)
        .field("chat", &MobileController::chat)
        .field("bateria", &MobileController::bateria)
        .field("bateriaBaja", &MobileController::bateriaBaja)
        .field("mainCamera", &MobileController::mainCamera)
        .operation("ActivarPrincipal", &MobileController::ActivarPrincipal)
        .operation("PuzzleGameController", &MobileController::PuzzleGameController)
        .operation("DeshabilitarTodosLosAlerts", &MobileController::DeshabilitarTodosLosAlerts)
        .operation("OpenKeyBoard", &MobileController::OpenKeyBoard)
        .operation("LanzarFinJuego", &MobileController::LanzarFinJuego)
        .operation("LanzarMensajeBateriaBaja", &MobileController::LanzarMensajeBateriaBaja)
        .operation("JugarDeNuevo", &MobileController::JugarDeNuevo)
        .operation("ExitGame", &MobileController::ExitGame)
        .operation("OpenGameURL", &MobileController::OpenGameURL)
        .operation("OpenZV3", &MobileController::OpenZV3);
    // The plain opener takes any screen by name and involves no entry of the gate table.
    OperacionConPantalla(movil, "OpenApp", &MobileController::OpenApp);
    // The gated openers, by the names of the progress chain's table.
    auto puerta = [&movil](PuertasApps::Puerta _puerta,
                           void (MobileController::*_abrir)(eng::Object*)) {
        // Only the name comes from the table: for CAMARA it is "OpenCameraApp". The saved key is
        // not tested here, as this code just binds the method.
        OperacionConPantalla(movil, PuertasApps::De(_puerta).operacion, _abrir);
    };
    // Each gate must be paired with its own opener by hand. All four methods share one signature,
    // so a swapped pair would still compile and an icon would run the wrong opener.
    puerta(PuertasApps::CAMARA, &MobileController::OpenCameraApp);
    puerta(PuertasApps::MAPAS, &MobileController::OpenMapsApp);
    puerta(PuertasApps::TELEFONO, &MobileController::OpenTelefono);
    puerta(PuertasApps::AJUSTES, &MobileController::OpenAjustesApp);
}

void Arranque(eng::ComponentRegistry& r) {
    // The strings are what layouts refer to, so a member can be renamed freely as long as its
    // string stays the same.
    r.add<LanguageScene>()
        .field("appScale", &LanguageScene::appScale)
        .field("panelIdioma", &LanguageScene::panelIdioma)
        .field("panelLoading", &LanguageScene::panelLoading)
        .field("es", &LanguageScene::es)
        .field("en", &LanguageScene::en)
        .field("progressBar", &LanguageScene::progressBar)
        .operation("SelectLanguage", &LanguageScene::SelectLanguage)
        .operation("Interactuable", &LanguageScene::Interactuable)
        .operation("ActualizarSlider", &LanguageScene::ActualizarSlider);
}

void Piezas(eng::ComponentRegistry& r) {
    // The closing slide ends at initial_position, which is (0, 400) unless the layout sets it. The
    // notifying flag is left out because it is running state, not layout data.
    r.add<NotificacionController>()
        .field("notification_panel", &NotificacionController::notification_panel)
        .field("notification_icon", &NotificacionController::notification_icon)
        .field("notification_title", &NotificacionController::notification_title)
        .field("notification_description", &NotificacionController::notification_description)
        .field("initial_position", &NotificacionController::initial_position);
    r.add<CapaAlertas>().field("capa", &CapaAlertas::capa).field("paneles", &CapaAlertas::paneles);
    r.add<AjusteAlerta>()
        .field("altoMinimo", &AjusteAlerta::altoMinimo)
        .field("arribaMensaje", &AjusteAlerta::arribaMensaje)
        .field("abajoMensaje", &AjusteAlerta::abajoMensaje);
    r.add<TarjetaCentrada>().field("alto", &TarjetaCentrada::alto);
    r.add<RelojEstado>().field("texto", &RelojEstado::texto);
    r.add<AssetPersistence>()
        .field("persisterName", &AssetPersistence::persisterName)
        .field("assets", &AssetPersistence::assets);
    r.add<SombraTexto>().field("origen", &SombraTexto::origen);
    // It has no fields to set, as it finds the text on its own object.
    r.add<RotuloPegar>();
}

}  // namespace

// Call this before loading a layout that uses these types. A new shell component has to be added
// to one of the four groups to be usable from a layout.
void RegistrarComponentesShell(eng::ComponentRegistry& _registro) {
    Sonidos(_registro);
    Movil(_registro);
    Arranque(_registro);
    Piezas(_registro);
}

}  // namespace zv
