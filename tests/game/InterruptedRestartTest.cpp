// The restart killed part-way: the next launch finds a game either fully restarted or not
// restarted at all, never the saved progress of one and the chats of the other.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Preferences.h"
#include "tests/game/GameProcess.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

struct Corte {
    const char* name;
    // Game time between accepting the restart and the kill ("" for none at all).
    const char* espera;
    // What the killed game wrote before it died: whether the keys were wiped on disk, and
    // whether the played rows were deleted.
    bool clavesBorradas;
    bool filasBorradas;
    // What the next launch finds.
    bool reiniciado;
};

const Corte kCortes[] = {
    {"BeforeTheKeysAreSaved", "", false, false, false},
    {"BetweenTheTwoStatements", "wait 0.2", true, true, true},
    {"BeforeTheClosingNotice", "wait 1.2", true, true, true},
};

class InterruptedRestart : public PhoneFixture, public ::testing::WithParamInterface<Corte> {
  protected:
    void SetUp() override {
        YaPresentado();
        Guardar({{"ZV2_MAPAS", 1}});
    }
    static bool Tiene(const GameRun& _run, const std::string& _linea) {
        return std::find(_run.lines.begin(), _run.lines.end(), _linea) != _run.lines.end();
    }
};

TEST_P(InterruptedRestart, LeavesAGameFullyRestartedOrNotAtAll) {
    const std::string contestar = "tap #AnswerButton\nwait 2\ntap #Option1\nwait 5\n";
    {
        GameProcess juego(datos_);
        // Alex warned: the bad ending, then a new game from it.
        juego.Send(FaseFinal() + "tap #ChatAlex\nwait 0.5\n" + contestar + contestar +
                   "tap #AnswerButton\nwait 6.5\ntap #NewGameBad\nwait 0.5\ntap =ACEPTAR\n" +
                   GetParam().espera);
        ASSERT_EQ(juego.Ask("visible #EndGame"), "true") << juego.Log();
        juego.Kill();
    }
    // Where the kill fell.
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE id > 345"),
              GetParam().filasBorradas ? 0 : 4);
    {
        eng::Preferences prefs = eng::Preferences::open(datos_);
        EXPECT_EQ(prefs.hasKey("ZV2_Toggle"), !GetParam().clavesBorradas);
        EXPECT_TRUE(prefs.hasKey("IDIOMA_SELECCIONADO")) << "the language always stays";
    }

    GameRun run = JugarSinFallos(
        "waitscene 1\nframes 2\nvisible #EndGame\nvisible #Entradilla\n"
        "prefs\nquit\n");
    ASSERT_GE(run.lines.size(), 2u) << run.transcript();
    if (GetParam().reiniciado) {
        EXPECT_EQ(run.lines[0], "false");
        EXPECT_EQ(run.lines[1], "true") << "a new game starts with the intro";
        EXPECT_FALSE(Tiene(run, "ZV2_Toggle=1"));
        EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE id > 345"), 0);
        EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE visible = 0"), 16)
            << "the held-back messages wait for mobile data again";
    } else {
        EXPECT_EQ(run.lines[0], "true") << "still the finished game";
        EXPECT_TRUE(Tiene(run, "ZV2_Toggle=1"));
        EXPECT_TRUE(Tiene(run, "QT_GAMES_ZV2=1"));
        EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE id > 345"), 4);
        EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE visible = 0"), 0);
    }
    EXPECT_TRUE(Tiene(run, "IDIOMA_SELECCIONADO=0"));
}

INSTANTIATE_TEST_SUITE_P(Cases, InterruptedRestart, ::testing::ValuesIn(kCortes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zvtest
