// The maps app through the game: its lock opened with what its own solution clue says, which
// starts the low-battery notice and opens the settings; the four places and their tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/media/maps/MapsController.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "shell/KeyTextos.h"
#include "tests/framework/TelefonoEnProceso.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

const std::string kApp = "Movil/Apps/AppMapas";
const std::string kAlerta = "Movil/Alertas/AlertView";
const std::string kPaneles = kApp + "/Principal/Paneles";

class MapsGameTest : public PhoneFixture {
  protected:
    // The maps open once the private box of BoxToBox has been opened.
    void SetUp() override { Guardar({{"DROPBOX_BLOQUEADO2", 1}}); }
    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoMapas\nwait 0.5\n"; }
    // Adds four answers per use, in the order of the tabs, which the tests count on when they cut
    // the output into groups of four.
    static std::string Paneles() {
        std::string s;
        for (const char* p : {"PanelUltima", "PanelCasa", "PanelUniversidad", "PanelTrabajo"})
            s += "visible " + kPaneles + "/" + p + "\n";
        return s;
    }
};

// Three launches that build on each other: the first reads the solution from the clue, the second
// types it into the lock, and the third finds the lock still open from what the second saved.
TEST_F(MapsGameTest, TheLockOpensWithItsSolutionStartsTheLowBatteryNoticeAndOpensTheSettings) {
    YaPresentado(1);
    GameRun pista = JugarSinFallos(Abrir() + "tap " + kApp +
                                   "/Bar/Pista\nwait 0.5\nvisible #Pista1\nvisible #Pista2\n"
                                   "visible #PistaSolucion\ntap #PistaSolucion\nwait 0.5\ntext " +
                                   kAlerta + "/Titulo\ntext " + kAlerta + "/Mensaje\nquit\n");
    // Three visibilities, then the notice's title and its message. It has to stop here on a
    // mismatch, since the lines below index the answers and the message is what the next launch
    // types.
    ASSERT_EQ(pista.lines.size(), 5u) << pista.transcript();
    EXPECT_EQ(pista.lines[0] + pista.lines[1] + pista.lines[2], "truetruetrue");
    EXPECT_EQ(pista.lines[3], "SOLUTION");
    // Typed in small letters: the lock compares both sides in small letters.
    std::string respuesta = pista.lines[4];
    std::transform(respuesta.begin(), respuesta.end(), respuesta.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

    // The settings are tried before the lock is opened, to show that they refuse at first, and
    // again at the end. The battery notice is looked for twice: it must still be away after 6.5
    // seconds and be up one second later.
    GameRun abrir = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoAjustes\nwait 0.5\nvisible Movil/Apps/AppAjustes\n" +
        "text " + kAlerta + "/Titulo\ntap =ACCEPT\nwait 0.3\ntap #IconoMapas\nwait 0.5\ntap " +
        kApp + "/Bloqueo/Campo\ntype " + respuesta + "\ntap " + kApp +
        "/Bloqueo/Verificar\nvisible " + kApp + "/Bloqueo\nvisible " + kApp +
        "/Bar/Pista\nwait 6.5\nvisible " + kAlerta + "\nwait 1\ntext " + kAlerta +
        "/Titulo\ntext " + kAlerta + "/Mensaje\ntap =ACCEPT\n" +
        "key back\nwait 0.3\ntap #IconoAjustes\nwait 0.5\nvisible Movil/Apps/AppAjustes\nquit\n");
    // The first two answers are the refused settings. Next come the lock and the clue button, both
    // gone, and the notice not yet there; then its title and message, and last the settings open.
    EXPECT_EQ(abrir.lines,
              (std::vector<std::string>{
                  "false", "NOT SO FAST", "false", "false", "false", "Low battery",
                  "Access settings and adjust the brightness to the correct % to prolong the "
                  "battery",
                  "true"}))
        << abrir.transcript();

    // A later start: no lock, and the clue button is hidden from the start.
    GameRun despues = JugarSinFallos(Abrir() + "visible " + kApp + "/Bloqueo\nvisible " + kApp +
                                     "/Bar/Pista\nprefs\nquit\n");
    // A lower bound, because prefs prints its own lines after the two answers read here. The saved
    // value is looked for in the whole transcript for the same reason.
    ASSERT_GE(despues.lines.size(), 2u) << despues.transcript();
    EXPECT_EQ(despues.lines[0], "false");
    EXPECT_EQ(despues.lines[1], "false");
    EXPECT_NE(despues.transcript().find("ZV2_MAPAS=1"), std::string::npos);
}

TEST_F(MapsGameTest, ThePlacesInEachLanguageAndATabShowsOnlyItsPanel) {
    struct Caso {
        int lang;
        std::vector<std::string> lugares;
        const char* ultima;
    };
    for (const Caso& c :
         {Caso{0,
               {"Última búsqueda", "Casa", "Universidad", "Trabajo"},
               "Embarcadero de El Palmar, Albufera"},
          Caso{1, {"Last search", "Home", "University", "Work"}, "El Palmar jetty, Albufera"}}) {
        SCOPED_TRACE(c.lang);
        YaPresentado(c.lang);
        // Starts with the lock already open, the same value the test above finds saved, so the
        // script can go straight to the places.
        Guardar({{"ZV2_MAPAS", 1}});
        GameRun run = JugarSinFallos(
            Abrir() + "text #UltimaTexto\ntext #CasaTexto\ntext #UniversidadTexto\n" +
            "text #TrabajoTexto\ntext #DireccionUltima\n" + Paneles() + "tap #TabUniversidad\n" +
            Paneles() + "key back\nwait 0.3\ntap #IconoMapas\nwait 0.5\n" + Paneles() +
            // The game's clues: the app has none, nothing shows.
            "call " + kApp + ".MostrarAnuncioBonificado(2)\nvisible " + kAlerta + "\nquit\n");
        // Four captions, one address, three groups of four panels and the notice: 4 + 1 + 12 + 1 =
        // 18. The ranges below depend on this count.
        ASSERT_EQ(run.lines.size(), 18u) << run.transcript();
        EXPECT_EQ(std::vector<std::string>(run.lines.begin(), run.lines.begin() + 4), c.lugares);
        EXPECT_EQ(run.lines[4], c.ultima);
        // The app opens on its first tab. The university is the third, so after its tap only the
        // third answer is true, both at once and after leaving and coming back.
        const std::vector<std::string> primero = {"true", "false", "false", "false"};
        const std::vector<std::string> tercero = {"false", "false", "true", "false"};
        EXPECT_EQ(std::vector<std::string>(run.lines.begin() + 5, run.lines.begin() + 9), primero);
        EXPECT_EQ(std::vector<std::string>(run.lines.begin() + 9, run.lines.begin() + 13), tercero);
        EXPECT_EQ(std::vector<std::string>(run.lines.begin() + 13, run.lines.begin() + 17), tercero)
            << "the shown tab stays when the app is opened again";
        EXPECT_EQ(run.lines[17], "false");
    }
}

// A tab button beyond the panels (nothing the real layout has) shows none of them.
TEST(MapsController, ATabPastThePanelsHidesThemAll) {
    // Runs the phone inside the test's own process, because the test adds an object to the live
    // tree and calls the controller directly, which a script can't do here.
    TelefonoEnProceso t([](eng::Preferences& p) {
        p.setInt(zv::KeyTextos::IDIOMA_KEY, 0);
        p.setInt(zv::KeyTextos::ENTRADILLA_KEY, 1);
        p.setInt("DROPBOX_BLOQUEADO2", 1);
        p.setInt(zv::KeyTextos::MAPS_DESBLOQUEO, 1);
    });
    t.Jugar("down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nup 0\nup 1\ntap #IconoMapas\n");
    eng::Object* lugares = t.Buscar(kApp + "/Principal/Lugares");
    ASSERT_NE(lugares, nullptr);
    eng::Object& extra = lugares->createChild("Quinto");
    // The layout has four tabs, numbered 0 to 3, so the new one must be 4, one past the last
    // panel. If the layout gained a tab, this would stop the test before it checked the wrong
    // case.
    ASSERT_EQ(extra.siblingIndex(), 4);
    // OpenTab takes no argument, so the selected object stands in for the button a player would
    // have tapped. It has to be set before the call.
    eng::EventSystem::current()->setSelected(&extra);
    t.Componente<zv::MapsController>(kApp)->OpenTab();
    // The app opens with PanelUltima showing, as the test above finds, so a false for it here
    // means the call hid it.
    for (const char* p : {"PanelUltima", "PanelCasa", "PanelUniversidad", "PanelTrabajo"})
        EXPECT_FALSE(t.Buscar(kPaneles + "/" + p)->activeSelf()) << p;
}

}  // namespace
}  // namespace zvtest
