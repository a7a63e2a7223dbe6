// The phone in a real window: of any shape (a phone turned to landscape, a 4:3 tablet either way,
// a desktop window dragged to odd or tiny sizes, many times in a row) it stays whole, 9:16 and
// centred between bars, and a real click lands on what is drawn under it; and the platform's own
// events for leaving, coming back, minimising and running short of memory reach the game; coming
// back paints the window again, while a script played offscreen draws only for its shots.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiSystem.h"
#include "tests/framework/TelefonoEnProceso.h"

namespace zvtest {
namespace {

void IntroVista(eng::Preferences& p) {
    p.setInt("IDIOMA_SELECCIONADO", 0);
    p.setInt("ZV2_INIT", 1);
}

// A click of the mouse where the window shows the centre of the object named `_nombre`, through
// SDL's own event queue.
void Clic(TelefonoEnProceso& _t, eng::SdlWindowBackend& _ventana, const std::string& _nombre) {
    eng::Scene& escena = *_t.Anfitrion().engine().scenes().current();
    eng::Object* o = escena.root().findDescendant(_nombre, true);
    ASSERT_NE(o, nullptr) << _nombre;
    eng::UiSystem& ui = _t.Anfitrion().ui();
    ui.layout(escena);
    const eng::Vec2 p = ui.canvasToScreen(o->rect().worldRect().center());
    for (Uint32 tipo : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = tipo;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = tipo == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.windowID = SDL_GetWindowID(_ventana.window());
        e.button.x = _ventana.area().x + static_cast<int>(p.x);
        e.button.y = _ventana.area().y + static_cast<int>(p.y);
        SDL_PushEvent(&e);
    }
}

// A window of SDL's dummy video driver, drawn by its software renderer: no graphics library is
// loaded for it (the offscreen driver's probing of one leaves allocations behind), and the
// phone's place in the window is the same with every renderer.
struct VentanaSoftware {
    VentanaSoftware() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    }
    ~VentanaSoftware() {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
};

TEST(WindowInProcess, ThePhoneStaysWholeCentredAndClicksLandWhereDrawn) {
    VentanaSoftware software;
    TelefonoEnProceso t(IntroVista, "layouts/main.xml", false, true);
    auto* ventana = dynamic_cast<eng::SdlWindowBackend*>(&t.Anfitrion().backend());
    ASSERT_NE(ventana, nullptr);
    t.Jugar("down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\nwait 0.5\n");
    struct Tamano {
        int w, h;
        bool clic;  // big enough for a player to hit an icon
    };
    const Tamano kTamanos[] = {
        {960, 540, true},   // a phone turned to landscape
        {768, 1024, true},  // a 4:3 tablet upright
        {1024, 768, true},  // and lying down
        {333, 777, true},   // an odd desktop window
        {1, 1, false},      // dragged as small as it goes
        {3, 1, false},      //
        {540, 960, true},   // back to the phone
    };
    for (const Tamano& k : kTamanos) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        SDL_SetWindowSize(ventana->window(), k.w, k.h);
        t.Jugar("frames 2\n");
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(ventana->renderer(), &w, &h);
        ASSERT_EQ(w, k.w) << "the window could not be resized here";
        const SDL_Rect& a = ventana->area();
        // The largest 9:16 area of the window, centred; at least one pixel.
        EXPECT_TRUE(a.w == w || a.h == h) << a.w << "x" << a.h;
        EXPECT_LE(std::abs(a.w * 16 - a.h * 9), 16) << a.w << "x" << a.h;
        EXPECT_LE(std::abs(2 * a.x + a.w - w), 1);
        EXPECT_LE(std::abs(2 * a.y + a.h - h), 1);
        EXPECT_EQ(t.Anfitrion().ui().screenWidth(), a.w);
        if (!k.clic) continue;
        Clic(t, *ventana, "IconoCalculadora");
        t.Jugar("frames 2\n");
        EXPECT_TRUE(t.Buscar("Movil/Apps/AppCalculadora")->activeInHierarchy());
        t.Jugar("key back\nwait 0.5\n");
    }
    // Dragged about quickly: a frame at each size, and the phone is still whole after it.
    std::srand(7);
    for (int i = 0; i < 40; ++i) {
        SDL_SetWindowSize(ventana->window(), 1 + std::rand() % 1500, 1 + std::rand() % 1500);
        t.Jugar("frames 1\n");
    }
    SDL_SetWindowSize(ventana->window(), 540, 960);
    t.Jugar("frames 2\n");
    EXPECT_EQ(ventana->area().w, 540);
    Clic(t, *ventana, "IconoCalculadora");
    t.Jugar("frames 2\n");
    EXPECT_TRUE(t.Buscar("Movil/Apps/AppCalculadora")->activeInHierarchy());
    EXPECT_EQ(t.Fallos(), 0);
}

void Enviar(Uint32 _tipo, Uint8 _ventana = 0) {
    SDL_Event e{};
    e.type = _tipo;
    if (_tipo == SDL_WINDOWEVENT) e.window.event = _ventana;
    SDL_PushEvent(&e);
}

// While it lives no picture is released for the budget, so what goes is what short memory drops
// (on a busy machine a picture decoded late could otherwise take the budget's trim a second early).
struct SinPresupuesto {
    const size_t antes = eng::PictureCache::instance().budget();
    SinPresupuesto() { eng::PictureCache::instance().setBudget(SIZE_MAX); }
    ~SinPresupuesto() { eng::PictureCache::instance().setBudget(antes); }
};

TEST(WindowInProcess, ThePlatformsLeavingReturningAndShortMemoryReachTheGame) {
    VentanaSoftware software;
    TelefonoEnProceso t(IntroVista, "layouts/main.xml", false, true);
    SinPresupuesto sinPresupuesto;
    t.Jugar(
        "down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\nwait 0.5\n"
        "tap #IconoGaleria\nwait 0.5\nkey back\nwait 1.5\n");
    // Acted on as it is sent, before the game's next look at its events: a phone may stop the
    // game right after saying so. What was set just before is on disk by then.
    t.Prefs().setInt("ANTES_DE_SALIR", 1);
    Enviar(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_TRUE(eng::AppLifecycle::inBackground());
    EXPECT_EQ(eng::Preferences::open(eng::Storage::folder()).getInt("ANTES_DE_SALIR"), 1);
    Enviar(SDL_APP_DIDENTERBACKGROUND);
    t.Jugar("wait 1\n");
    EXPECT_TRUE(eng::AppLifecycle::inBackground());
    // Only "did enter foreground" lets it draw again.
    Enviar(SDL_APP_WILLENTERFOREGROUND);
    t.Jugar("frames 1\n");
    EXPECT_TRUE(eng::AppLifecycle::inBackground());
    Enviar(SDL_APP_DIDENTERFOREGROUND);
    t.Jugar("frames 1\n");
    EXPECT_FALSE(eng::AppLifecycle::inBackground());
    // A desktop window minimised and restored.
    Enviar(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    t.Jugar("frames 1\n");
    EXPECT_TRUE(eng::AppLifecycle::inBackground());
    Enviar(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    t.Jugar("frames 1\n");
    EXPECT_FALSE(eng::AppLifecycle::inBackground());
    // Short of memory: the gallery's pictures, closed a while ago, go.
    const size_t antes = eng::PictureCache::instance().residentBytes();
    Enviar(SDL_APP_LOWMEMORY);
    t.Jugar("frames 1\n");
    EXPECT_LT(eng::PictureCache::instance().residentBytes(), antes);
    EXPECT_EQ(t.Fallos(), 0);
}

TEST(WindowInProcess, ComingBackPaintsTheWindowButAnOffscreenScriptDrawsOnlyForItsShots) {
    for (bool ventana : {false, true}) {
        VentanaSoftware software;
        TelefonoEnProceso t(IntroVista, "layouts/main.xml", false, ventana);
        // As the game's --offscreen mode plays a script.
        if (!ventana) t.Anfitrion().ui().setDrawOnDemand(true);
        t.Jugar("wait 0.5\n");
        const uint64_t antes = t.Anfitrion().ui().framesDrawn();
        t.Jugar("app background\nwait 0.5\napp foreground\nframes 3\n");
        const uint64_t vuelta = t.Anfitrion().ui().framesDrawn();
        t.Jugar("draw\n");
        EXPECT_EQ(t.Fallos(), 0);
        if (ventana)
            EXPECT_GT(vuelta, antes) << "the window is painted again";
        else
            EXPECT_EQ(vuelta, antes) << "nobody looks between an offscreen script's shots";
        EXPECT_GT(t.Anfitrion().ui().framesDrawn(), vuelta) << "window " << ventana;
    }
}

}  // namespace
}  // namespace zvtest
