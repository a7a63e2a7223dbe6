// This half of the game played from a fresh data folder, in each language: the language choice,
// the intro, both pads, the chat list; then (the maps key stored by the test, as if its app had
// been solved) the brightness code, the data switch, the final notice, warning a wrong person
// and trying again, warning the victim; a relaunch that shows the same ending; and the restart
// that leaves only the language and the chat history as it was first installed.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

struct Idioma {
    const char* nombre;
    const char* boton;
    const char* aceptar;
    const char* bienvenido;
    const char* aviso;
    const char* ultimoJulia;
    const char* finalMalo;
    const char* finalBueno;
};

const Idioma kEspanol{"es",
                      "#BotonEspanol",
                      "ACEPTAR",
                      "BIENVENIDO",
                      "AVISO",
                      "Hugo, por favor, nada de ...",
                      "Has avisado a la persona equivocada",
                      "¡Enhorabuena! Avisaste a Diana a tiempo."};
const Idioma kIngles{"en",
                     "#BotonIngles",
                     "ACCEPT",
                     "WELCOME",
                     "ALERT",
                     "Hugo, please, no scenes.",
                     "You warned the wrong person",
                     "Congratulations! You warned Diana in time."};

class PlaythroughTest : public PhoneFixture, public ::testing::WithParamInterface<Idioma> {
  protected:
    static std::string Contestar(int _veces) {
        std::string s;
        for (int i = 0; i < _veces; ++i)
            s += "tap #AnswerButton\nwait 2\ntap #Option1\nwait 5\n";
        return s;
    }
    static bool Empieza(const std::string& _linea, const std::string& _inicio) {
        return _linea.rfind(_inicio, 0) == 0;
    }
};

TEST_P(PlaythroughTest, FromTheFirstStartToTheRestart) {
    const Idioma& idioma = GetParam();
    const std::string aceptar = std::string("tap =") + idioma.aceptar + "\nwait 0.5\n";

    // First start: the language, the intro to its end, the welcome, the pads, the chats.
    GameRun inicio = JugarSinFallos(std::string("wait 0.5\ntap ") + idioma.boton +
                                    "\nwaitscene 1\n"
                                    "visible #Entradilla\nwait 40\nvisible #Entradilla\n"
                                    "text #AlertView\n" +
                                    aceptar + kAbrir + "tap #IconoWitzapp\nwait 0.5\n" +
                                    "text #LastJulia\nquit\n");
    ASSERT_EQ(inicio.lines.size(), 4u) << inicio.transcript();
    EXPECT_EQ(inicio.lines[0], "true") << "the intro plays";
    EXPECT_EQ(inicio.lines[1], "false");
    EXPECT_EQ(inicio.lines[2], idioma.bienvenido);
    EXPECT_EQ(inicio.lines[3], idioma.ultimoJulia);

    // The maps app is solved; then the settings, the switch and the final phase.
    Guardar({{"ZV2_MAPAS", 1}});
    GameRun fin = JugarSinFallos(
        std::string(kAbrir) + kDatosMoviles + "tap #IconoWitzapp\nwait 0.5\ntext #AlertView\n" +
        aceptar + "tap #ChatJulia\nwait 0.5\n" + Contestar(3) +
        "tap #AnswerButton\nwait 6.5\nvisible #PanelFinalMalo\ntext #BadText\n"
        "tap #TryAgain\nwait 0.5\n" +
        aceptar + "tap #WitzappBack\nwait 0.5\ntap #ChatDiana\nwait 0.5\n" + Contestar(3) +
        "tap #AnswerButton\nwait 6.5\nvisible #PanelFinalBueno\ntext #GoodText\nquit\n");
    ASSERT_EQ(fin.lines.size(), 5u) << fin.transcript();
    EXPECT_EQ(fin.lines[0], idioma.aviso);
    EXPECT_EQ(fin.lines[1], "true");
    EXPECT_TRUE(Empieza(fin.lines[2], idioma.finalMalo)) << fin.lines[2];
    EXPECT_EQ(fin.lines[3], "true");
    EXPECT_TRUE(Empieza(fin.lines[4], idioma.finalBueno)) << fin.lines[4];
    const int ultimoId = Consulta("SELECT MAX(id) FROM Witzapp");
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE id > 345"), 12);

    // A relaunch: the dying phone again, the same ending after 6 s; then a new game.
    GameRun reinicio = Jugar(std::string("waitscene 1\nwait 5.5\nvisible #EndCover\n"
                                         "wait 1\nvisible #EndCover\nvisible #PanelFinalBueno\n"
                                         "tap #NewGameGood\nwait 0.5\n") +
                             aceptar + "wait 1.5\nvisible #AlertViewDoble\ntext #AlertView\n" +
                             "prefs\ntap =" + idioma.aceptar + "\nwait 1\nprefs\n");
    EXPECT_EQ(reinicio.errors(), std::vector<std::string>{}) << reinicio.transcript();
    ASSERT_GE(reinicio.lines.size(), 6u) << reinicio.transcript();
    EXPECT_EQ(reinicio.lines[0], "true");
    EXPECT_EQ(reinicio.lines[1], "false");
    EXPECT_EQ(reinicio.lines[2], "true");
    EXPECT_EQ(reinicio.lines[3], "false") << "the closing notice takes the dialog's place";
    EXPECT_EQ(reinicio.lines[4], idioma.aviso);
    EXPECT_EQ(reinicio.lines[5], std::string("IDIOMA_SELECCIONADO=") +
                                     (idioma.nombre == std::string("en") ? "1" : "0"));
    // The notice's button closes the game: nothing after it runs.
    EXPECT_EQ(reinicio.lines.size(), 6u) << reinicio.transcript();
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp"), 345);
    EXPECT_EQ(Consulta("SELECT MAX(id) FROM Witzapp"), 345);
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE visible = 0 AND id IN (35, 36, 37, 38, "
                       "39, 40, 41, 42, 43, 79, 158, 176, 240, 241, 255, 256)"),
              16);
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE visible = 0"), 16);
    // Rows added from now on get ids above every id used before.
    EXPECT_GE(Consulta("SELECT seq FROM sqlite_sequence WHERE name = 'Witzapp'"), ultimoId);

    // The next launch plays the intro again, in the language kept.
    GameRun otraVez =
        JugarSinFallos("frames 1\nvisible #PanelIdioma\nwaitscene 1\nvisible #Entradilla\nquit\n");
    ASSERT_EQ(otraVez.lines.size(), 2u) << otraVez.transcript();
    EXPECT_EQ(otraVez.lines[0], "false") << "the language is not asked again";
    EXPECT_EQ(otraVez.lines[1], "true");
}

INSTANTIATE_TEST_SUITE_P(Languages, PlaythroughTest, ::testing::Values(kEspanol, kIngles),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace zvtest
