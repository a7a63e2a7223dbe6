// The phone's motion as a player sees it on the real screens: the alerts sliding up into place,
// the ring that turns around the music player's pause button, and the screen left alone once
// nothing moves (no frame drawn or presented).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/core/Object.h"
#include "shell/KeyTextos.h"
#include "shell/MobileController.h"
#include "tests/framework/TelefonoEnProceso.h"

namespace zvtest {
namespace {

const std::string kAlerta = "Movil/Alertas/AlertView";
const std::string kAbrir = "down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nup 0\nup 1\nwait 0.5\n";

void Jugador(eng::Preferences& p) {
    p.setInt(zv::KeyTextos::IDIOMA_KEY, 1);
    p.setInt(zv::KeyTextos::ENTRADILLA_KEY, 1);
}

// The screen rectangle `dump` gives for an object: x y w h in pixels from the top left.
std::array<int, 4> Rect(TelefonoEnProceso& _t, const std::string& _ruta) {
    const std::string dump = _t.Jugar("dump " + _ruta + "\n");
    std::array<int, 4> r{-1, -1, -1, -1};
    const size_t at = dump.find("rect=\"");
    if (at != std::string::npos)
        std::sscanf(dump.c_str() + at, "rect=\"%d %d %d %d", &r[0], &r[1], &r[2], &r[3]);
    return r;
}

// The frames presented on the phone's screen so far.
uint64_t Presentados(TelefonoEnProceso& _t) {
    return static_cast<eng::OffscreenBackend&>(_t.Anfitrion().backend()).presentedFrames();
}

// Tapping the camera before its time raises the shell's refusal: the card comes up from below
// the screen, rises every frame, and rests in the middle after half a second, where its button
// closes it. Hidden halfway up by the back key (which presses its button, as on the card), the
// next alert does not resume from there: it comes up again from below, along the same path.
TEST(AlertsOnScreen, SlideUpFromBelowEvenWhenHiddenMidwayAndWorkOnceIn) {
    TelefonoEnProceso t(Jugador);
    ASSERT_EQ(t.Errores(), "");
    t.Jugar(kAbrir + "tap #IconoCamara\n");
    std::array<int, 4> r = Rect(t, kAlerta);
    const int alto = r[3];
    EXPECT_GE(r[1], 1920) << "the first frame of the slide shows nothing of the card yet";
    EXPECT_EQ(t.Jugar("visible #FondoAlertas\n"), "true\n") << "the screen dims at once";
    std::array<int, 4> camino[5];
    int antes = r[1];
    for (auto& paso : camino) {
        t.Jugar("frames 1\n");
        paso = Rect(t, kAlerta);
        EXPECT_LT(paso[1], antes) << "it rises every frame";
        EXPECT_EQ(paso[3], alto) << "at its own height all the way";
        antes = paso[1];
    }
    EXPECT_LT(camino[4][1], 1920) << "on screen within a sixth of a second";
    EXPECT_GT(camino[4][1], 960 - alto / 2) << "still on its way";

    // Back halfway up: the alert goes, as its accept button would have it.
    EXPECT_EQ(t.Jugar("key back\nvisible #AlertView\nvisible #FondoAlertas\n"), "false\nfalse\n");
    EXPECT_EQ(t.Jugar("visible #AppCamara\n"), "false\n");

    t.Jugar("tap #IconoCamara\n");
    EXPECT_GE(Rect(t, kAlerta)[1], 1920) << "from below again, not from where it was hidden";
    for (const auto& paso : camino) {
        t.Jugar("frames 1\n");
        EXPECT_EQ(Rect(t, kAlerta), paso) << "the same slide as the first time";
    }
    t.Jugar("wait 0.5\n");
    r = Rect(t, kAlerta);
    EXPECT_EQ(r[3], alto);
    EXPECT_NEAR(r[1] + r[3] / 2, 960, 1) << "at rest in the middle of the screen";
    EXPECT_NEAR(r[0] + r[2] / 2, 540, 1);
    EXPECT_EQ(t.Jugar("text " + kAlerta + "/Titulo\n"), "ERROR\n");

    // Once in, its button is where it is drawn, and the phone is free again after it.
    t.Jugar("tap " + kAlerta + "/Aceptar\n");
    EXPECT_EQ(t.Jugar("visible #AlertView\nvisible #FondoAlertas\n"), "false\nfalse\n");
    t.Jugar("tap #IconoWitzapp\nwait 0.5\n");
    EXPECT_EQ(t.Jugar("visible Movil/Apps/AppWitzapp\n"), "true\n");
    EXPECT_EQ(t.Fallos(), 0);
}

// The two-button dialog slides the same way, and the back key on it mid-slide is its close
// button: the dialog goes and its accept action does not run.
TEST(AlertsOnScreen, TwoButtonDialogSlidesAndBackMidwayClosesIt) {
    TelefonoEnProceso t(Jugador);
    t.Jugar(kAbrir);
    ASSERT_NE(zv::MobileController::controller, nullptr);
    int aceptado = 0;
    zv::MobileController::controller->AletViewDobleOpcion("AVISO", "¿Seguro?",
                                                          [&aceptado] { ++aceptado; });
    t.Jugar("frames 1\n");
    const std::array<int, 4> primero = Rect(t, "Movil/Alertas/AlertViewDoble");
    EXPECT_GT(primero[1], 1920 - primero[3]);
    t.Jugar("frames 4\n");
    EXPECT_LT(Rect(t, "Movil/Alertas/AlertViewDoble")[1], primero[1]);
    EXPECT_EQ(t.Jugar("key back\nvisible #AlertViewDoble\nvisible #FondoAlertas\n"),
              "false\nfalse\n");
    EXPECT_EQ(aceptado, 0);
    EXPECT_EQ(t.Fallos(), 0);
}

// The other dialog cards come up the same way each time they open, at the height of their
// contents, and rest in the middle: the clue panel (its height follows the clue buttons it
// offers) and a locked document's password dialog.
TEST(AlertsOnScreen, TheClueCardAndThePasswordCardSlideUpAtTheirOwnHeight) {
    struct Caso {
        const char* nombre;
        const char* clave;  // what the player has already opened
        std::string app, abrir, cerrar, tarjeta;
    };
    const std::string docs = "Movil/Apps/AppDocumentos/";
    const Caso casos[] = {
        {"clue panel", nullptr, "tap #IconoWitzapp\nwait 0.5\n", "tap #WitzappClue\n",
         "tap #CerrarPistas\n", "Movil/AlertClue/Tarjeta"},
        {"password dialog", "ZV2_DOCUMENTOS", "tap #IconoDocumentos\nwait 0.5\n",
         "tap " + docs + "Principal/Lista/DocBilletes\n",
         "tap " + docs + "AlertInputDocumentos/Tarjeta/Cerrar\n",
         docs + "AlertInputDocumentos/Tarjeta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TelefonoEnProceso t([&c](eng::Preferences& p) {
            Jugador(p);
            if (c.clave) p.setInt(c.clave, 1);
        });
        t.Jugar(kAbrir + c.app + c.abrir);
        const std::array<int, 4> primero = Rect(t, c.tarjeta);
        EXPECT_GE(primero[1], 1920);
        t.Jugar("wait 0.5\n");
        const std::array<int, 4> quieta = Rect(t, c.tarjeta);
        EXPECT_EQ(quieta[3], primero[3]) << "its height all the way";
        EXPECT_GT(quieta[3], 300);
        EXPECT_NEAR(quieta[1] + quieta[3] / 2, 960, 1);
        // Closed halfway up and opened again: from below once more, at the same height.
        t.Jugar(c.cerrar + c.abrir + "frames 3\n" + c.cerrar + c.abrir);
        EXPECT_EQ(Rect(t, c.tarjeta), primero);
        t.Jugar("wait 0.5\n");
        EXPECT_EQ(Rect(t, c.tarjeta), quieta);
        EXPECT_EQ(t.Fallos(), 0);
    }
}

// While a song plays, the ring around the pause button turns clockwise at 90 degrees a second
// of game time, and the song screen is drawn every frame. Paused, or with the app left while the
// song goes on, the ring stops costing anything: no frame is drawn while nothing changes.
TEST(SpinningRing, TurnsWhileTheSongPlaysAndCostsNothingOnceItsScreenIsGone) {
    TelefonoEnProceso t([](eng::Preferences& p) {
        Jugador(p);
        p.setInt("ZV2_MUSICA", 1);
    });
    ASSERT_EQ(t.Errores(), "");
    const std::string detalle = "Movil/Apps/AppMusica/Detalle/";
    t.Jugar(kAbrir +
            "tap #IconoMusica\nwait 0.5\ntap Movil/Apps/AppMusica/Principal/Cancion1\n"
            "wait 0.5\n");
    eng::Object* anillo = t.Buscar(detalle + "Pause/Sonando");
    ASSERT_NE(anillo, nullptr);
    EXPECT_EQ(t.Jugar("visible " + detalle + "Pause/Sonando\n"), "false\n") << "not before play";
    t.Jugar("tap " + detalle + "Play\n");
    ASSERT_EQ(t.Jugar("visible " + detalle + "Pause/Sonando\n"), "true\n");
    const float desde = anillo->rect().rotation();
    uint64_t antes = Presentados(t);
    t.Jugar("wait 1.5\n");
    // 1.5 s clockwise: -135 degrees, counter-clockwise being positive.
    EXPECT_NEAR(std::remainder(anillo->rect().rotation() - desde, 360.0f), -135.0f, 0.01f);
    EXPECT_EQ(Presentados(t) - antes, 45u) << "every frame of the turn is shown";

    // Leaving the app: the song goes on, the ring is off screen and still (once the banner
    // that says so has come and gone).
    t.Jugar("key back\nkey back\nwait 7\n");
    const float fuera = anillo->rect().rotation();
    antes = Presentados(t);
    t.Jugar("wait 1\n");
    EXPECT_EQ(Presentados(t), antes) << "the home screen is not drawn again while nothing moves";
    EXPECT_EQ(anillo->rect().rotation(), fuera);

    // Back on the song screen, it turns on from where it stopped; paused, it rests.
    t.Jugar("tap #IconoMusica\nwait 0.5\ntap Movil/Apps/AppMusica/Principal/Cancion1\nwait 0.5\n");
    EXPECT_NE(anillo->rect().rotation(), fuera);
    t.Jugar("tap " + detalle + "Pause\nwait 0.5\n");
    antes = Presentados(t);
    t.Jugar("wait 1\n");
    EXPECT_EQ(Presentados(t), antes) << "a paused song screen is still";
    EXPECT_EQ(t.Fallos(), 0);
}

// An alert that has slid in, over a screen where nothing moves, leaves the phone still.
TEST(AlertsOnScreen, AnAlertAtRestDrawsNoFrame) {
    TelefonoEnProceso t(Jugador);
    t.Jugar(kAbrir + "tap #IconoCamara\n");
    uint64_t antes = Presentados(t);
    t.Jugar("wait 0.5\n");
    EXPECT_GE(Presentados(t) - antes, 14u) << "the slide is drawn";
    t.Jugar("frames 1\n");
    antes = Presentados(t);
    t.Jugar("wait 1\n");
    EXPECT_EQ(Presentados(t), antes);
    EXPECT_EQ(t.Fallos(), 0);
}

}  // namespace
}  // namespace zvtest
