// The phone app through the game: its lock opened with what its own solution clue says, the two
// tabs, the call log and the contact rows of each language with the ghost contact's picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/docs/phone/TelefonoController.h"
#include "shell/KeyTextos.h"
#include "shell/MobileController.h"
#include "tests/framework/TelefonoEnProceso.h"
#include "tests/game/Patron.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

const std::string kApp = "Movil/Apps/AppTelefono";
const std::string kAlerta = "Movil/Alertas/AlertView";
const std::string kPaginas = kApp + "/Principal/Paginas";

class PhoneAppGameTest : public PhoneFixture {
  protected:
    // The phone opens once the private box of BoxToBox has been opened.
    void SetUp() override { Guardar({{"DROPBOX_BLOQUEADO2", 1}}); }
    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoTelefono\nwait 0.5\n"; }

    // The contacts as the list shows them: name and picture of each row, in order.
    static std::vector<std::pair<std::string, std::string>> Contactos(const GameRun& _run) {
        // Static, so each expression is compiled once for all calls. The [^>]* keeps the search
        // inside one tag: a text or sprite that belongs to a later object is never taken for this
        // one.
        static const Patron nombre(R"re(<object name="Nombre"[^>]* text="([^"]*)")re");
        static const Patron foto(R"re(<object name="Foto"[^>]* sprite="([^"]*)")re");
        std::vector<std::pair<std::string, std::string>> filas;
        std::string pendiente;
        // A name waits in `pendiente` until a picture line completes the row, so the dump must
        // give Nombre before its Foto. Nombre with text "Dad" followed by Foto with sprite
        // "images/phone/contact.png" gives the pair {"Dad", "images/phone/contact.png"}. A name
        // with no picture after it is replaced by the next one and adds no row.
        for (const std::string& l : _run.lines) {
            if (const auto m = nombre.Buscar(l)) pendiente = (*m)[1];
            if (const auto m = foto.Buscar(l)) filas.emplace_back(pendiente, (*m)[1]);
        }
        return filas;
    }
};

// The answer is read from the clue panel in the first run and typed in the second, so a new
// password in the game's data needs no change here. The runs share the fixture's saved data: the
// third finds the lock already open because the second opened it.
TEST_F(PhoneAppGameTest, TheLockOpensWithWhatItsSolutionClueSaysAndTheClueButtonGoes) {
    YaPresentado(1);
    GameRun pista = JugarSinFallos(Abrir() + "tap " + kApp +
                                   "/Bar/Pista\nwait 0.5\nvisible #PistaSolucion\n"
                                   "tap #PistaSolucion\nwait 0.5\ntext " +
                                   kAlerta + "/Titulo\ntext " + kAlerta + "/Mensaje\nquit\n");
    ASSERT_EQ(pista.lines.size(), 3u) << pista.transcript();
    EXPECT_EQ(pista.lines[0], "true");
    EXPECT_EQ(pista.lines[1], "SOLUTION");
    const std::string respuesta = pista.lines[2];

    GameRun abrir = JugarSinFallos(Abrir() + "tap " + kApp + "/Bloqueo/Campo\ntype " + respuesta +
                                   "\ntap " + kApp + "/Bloqueo/Verificar\nwait 0.5\nvisible " +
                                   kApp + "/Bloqueo\nvisible " + kApp + "/Bar/Pista\nquit\n");
    EXPECT_EQ(abrir.lines, (std::vector<std::string>{"false", "false"})) << abrir.transcript();

    // A later start: unlocked, and the clue button is hidden from the start.
    GameRun despues = JugarSinFallos(Abrir() + "visible " + kApp + "/Bloqueo\nvisible " + kApp +
                                     "/Bar/Pista\nprefs\nquit\n");
    // Only a minimum, because `prefs` adds its own lines after the two `visible` answers.
    ASSERT_GE(despues.lines.size(), 2u) << despues.transcript();
    EXPECT_EQ(despues.lines[0], "false");
    EXPECT_EQ(despues.lines[1], "false");
    EXPECT_NE(despues.transcript().find("ZV2_TELEFONO=1"), std::string::npos);
}

TEST_F(PhoneAppGameTest, TheCallLogAndTheContactsInEachLanguageWithTheGhostRow) {
    struct Caso {
        int lang;
        std::vector<std::string> llamadas;
        const char* pestanas;
        const char* contacto;  // one ordinary contact of the list
    };
    for (const Caso& c :
         {Caso{0, {"Papa", "Sara entrenadora", "Psicóloga"}, "Llamadas Contactos", "Papá"},
          Caso{1, {"Dad", "Sara coach", "Psychologist"}, "Calls Contacts", "Dad"}}) {
        SCOPED_TRACE(c.lang);
        YaPresentado(c.lang);
        // The same key that opening the lock leaves set to 1, so the app opens straight on its
        // tabs.
        Guardar({{"ZV2_TELEFONO", 1}});
        GameRun run = JugarSinFallos(
            Abrir() + "text #LlamadaPapaTexto\ntext #LlamadaSaraTexto\ntext #LlamadaPsicoTexto\n" +
            "text #TabLlamadasTexto\ntext #TabContactosTexto\ntap #TabContactos\ndump " + kPaginas +
            "/PaginaContactos/ListaContactos\nquit\n");
        // The five `text` answers come first, three calls and two tab names; what follows is the
        // dump that Contactos reads.
        ASSERT_GE(run.lines.size(), 5u) << run.transcript();
        EXPECT_EQ(std::vector<std::string>(run.lines.begin(), run.lines.begin() + 3), c.llamadas);
        EXPECT_EQ(run.lines[3] + " " + run.lines[4], c.pestanas);
        const auto filas = Contactos(run);
        ASSERT_GE(filas.size(), 2u) << run.transcript();
        int fantasmas = 0;
        bool visto = false;
        for (const auto& [nombre, foto] : filas) {
            const bool fantasma = foto == "images/phone/ghost.png";
            fantasmas += fantasma;
            // Checked both ways: the ghost picture needs both numbers in the name, and a name with
            // both needs the picture. This is stricter than EsFantasma, which accepts either
            // number: a contact called "6213" would get the ghost picture and fail here.
            EXPECT_EQ(fantasma, nombre.find("21") != std::string::npos &&
                                    nombre.find("31") != std::string::npos)
                << nombre;
            if (!fantasma) {
                EXPECT_EQ(foto, "images/phone/contact.png") << nombre;
            }
            visto = visto || nombre == c.contacto;
        }
        EXPECT_EQ(fantasmas, 1) << "one contact with no name, only its two lines";
        EXPECT_TRUE(visto) << c.contacto;
    }
}

// The eight answers follow the script: calls shown and contacts hidden at first; after the tap,
// calls hidden, contacts shown and their tab's mark visible; contacts still shown after leaving
// and reopening; then calls shown and contacts hidden. The reopening happens within one run, so
// nothing here covers a new start of the game.
TEST_F(PhoneAppGameTest, TabsShowTheirOwnPageAndTheShownTabStaysWhenReopened) {
    YaPresentado();
    Guardar({{"ZV2_TELEFONO", 1}});
    GameRun run = JugarSinFallos(
        Abrir() + "visible " + kPaginas + "/PaginaLlamadas\nvisible " + kPaginas +
        "/PaginaContactos\ntap #TabContactos\nvisible " + kPaginas + "/PaginaLlamadas\nvisible " +
        kPaginas +
        "/PaginaContactos\nvisible "
        "Movil/Apps/AppTelefono/Principal/Pestanas/TabContactos/Marca\nkey back\nwait 0.3\n" +
        "tap #IconoTelefono\nwait 0.5\nvisible " + kPaginas + "/PaginaContactos\ntap " +
        "#TabLlamadas\nvisible " + kPaginas + "/PaginaLlamadas\nvisible " + kPaginas +
        "/PaginaContactos\nquit\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{"true", "false", "false", "true", "true", "true",
                                                   "true", "false"}))
        << run.transcript();
}

// What the data of the real phone cannot show.
TEST(TelefonoController, TheGhostPictureGoesToEveryNameHoldingTwentyOneOrThirtyOne) {
    struct Caso {
        const char* nombre;
        bool fantasma;
    };
    // Either number is enough, even inside a longer one: "6213" holds 21 and "Piso 31B" holds 31.
    // The digits must be adjacent, so "2 1" and "3-1" do not count, and neither does an empty
    // name.
    for (const Caso& c :
         {Caso{"21 · 31", true}, Caso{"6213", true}, Caso{"Piso 31B", true}, Caso{"2 1", false},
          Caso{"Sara (entrenadora)", false}, Caso{"", false}, Caso{"3-1", false}})
        EXPECT_EQ(zv::TelefonoController::EsFantasma(c.nombre), c.fantasma) << c.nombre;
}

TEST(TelefonoController, AnEmptyNameListBuildsNoRow) {
    // The preferences are set through this callback, since the test does not use PhoneFixture and
    // its saved data.
    TelefonoEnProceso t([](eng::Preferences& p) {
        p.setInt(zv::KeyTextos::IDIOMA_KEY, 0);
        p.setInt(zv::KeyTextos::ENTRADILLA_KEY, 1);
    });
    eng::Object* app = t.Injertar("test/telefono_sin_contactos.xml", "Movil/Apps");
    ASSERT_NE(app, nullptr) << t.Errores();
    // Both fingers are down before either one lifts, so the two prints are held at the same time.
    t.Jugar("down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nup 0\nup 1\n");
    // Opened through the controller with the grafted object itself, not by tapping an icon; the
    // frames after it let the app run before its list is read.
    zv::MobileController::controller->OpenApp(app);
    t.Jugar("frames 2\n");
    eng::Object* lista = t.Buscar("Movil/Apps/AppTelefonoVacio/Principal/Lista");
    // A list that was not found must fail here, or it could not be told from one that was built
    // with no rows.
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->childCount(), 0u);
    EXPECT_EQ(t.Fallos(), 0);
}

}  // namespace
}  // namespace zvtest
