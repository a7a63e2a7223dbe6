// On desktop the second pad of the lock screen is held by a finger pinned with a right-click.
// It is there only for that lock: once the phone opens, it lets go by itself.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Object.h"
#include "shell/KeyTextos.h"
#include "tests/framework/TelefonoEnProceso.h"

namespace zvtest {
namespace {

void IntroVista(eng::Preferences& p) {
    p.setInt(zv::KeyTextos::IDIOMA_KEY, 0);
    p.setInt(zv::KeyTextos::ENTRADILLA_KEY, 1);
}

// A mouse button of the desktop, pressed or released over the centre of `_objeto`, as SDL
// reports it to the window.
void Raton(eng::Host& _host, eng::Object& _objeto, Uint8 _boton, bool _pulsado) {
    _host.ui().layout(*_host.engine().scenes().current());
    const eng::Vec2 en = _host.ui().canvasToScreen(_objeto.rect().worldRect().center());
    SDL_Event e{};
    e.type = _pulsado ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = _boton;
    e.button.state = _pulsado ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(en.x);
    e.button.y = static_cast<int>(en.y);
    SDL_PushEvent(&e);
}

TEST(PinnedFinger, LetsGoOnceTheLockScreenHasOpened) {
    // A window of SDL's dummy video driver, drawn by its software renderer: no graphics library
    // is loaded for it (the offscreen driver's probing of one leaves allocations behind).
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    struct Restaurar {
        ~Restaurar() {
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        }
    } restaurar;
    TelefonoEnProceso t(IntroVista, "layouts/main.xml", false, true);
    ASSERT_EQ(t.Errores(), "");
    eng::Host& host = t.Anfitrion();
    auto* ventana = dynamic_cast<eng::SdlWindowBackend*>(&host.backend());
    ASSERT_NE(ventana, nullptr);
    eng::Object* izquierda = t.Buscar("Movil/BloqueoPrincipal/HuellaIzquierda");
    eng::Object* derecha = t.Buscar("Movil/BloqueoPrincipal/HuellaDerecha");
    ASSERT_TRUE(izquierda && derecha);

    // The right-click pins a finger on one pad; the phone stays locked with one pad held.
    Raton(host, *derecha, SDL_BUTTON_RIGHT, true);
    Raton(host, *derecha, SDL_BUTTON_RIGHT, false);
    host.step();
    host.step();
    EXPECT_TRUE(ventana->pinned());
    EXPECT_EQ(host.events().pressedPointers(), std::vector<int>{1});
    EXPECT_TRUE(t.Buscar("Movil/BloqueoPrincipal")->activeInHierarchy());

    // The mouse holds the other: the phone opens, and the pinned finger lets go.
    Raton(host, *izquierda, SDL_BUTTON_LEFT, true);
    for (int i = 0; i < 3; ++i)
        host.step();
    EXPECT_FALSE(t.Buscar("Movil/BloqueoPrincipal")->activeInHierarchy());
    EXPECT_FALSE(ventana->pinned()) << "no dot left on the home screen";
    EXPECT_EQ(host.events().pressedPointers(), std::vector<int>{0}) << "only the mouse is down";
    Raton(host, *izquierda, SDL_BUTTON_LEFT, false);
    host.step();
    EXPECT_TRUE(host.events().pressedPointers().empty());
}

}  // namespace
}  // namespace zvtest
