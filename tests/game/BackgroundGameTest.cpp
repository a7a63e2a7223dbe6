// The game sent to the background and brought back, as a phone player does many times a session
// (the home button, a call, another app): what was under way goes on from where it was, nothing
// happens unseen, what is heard stops and starts again, fingers on the glass are let go, and the
// back key on the home screen leaves the game the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

class BackgroundGameTest : public PhoneFixture {
  protected:
    void SetUp() override { YaPresentado(); }
};

TEST_F(BackgroundGameTest, AContactTypingWhileThePlayerIsAwayGoesOnWhenTheyAreBack) {
    Guardar({{"ZV2_MAPAS", 1}});
    GameRun run = JugarSinFallos(FaseFinal() +
                                 "tap #ChatAlex\nwait 0.5\n"
                                 "tap #AnswerButton\nwait 2\ntap #Option1\nwait 2\n"
                                 "visible #Escribiendo\n"
                                 "app background\napp\nwait 600\napp foreground\napp\n"
                                 // Ten minutes away: the dots are still there, no reply yet.
                                 "visible #Escribiendo\nvisible #AnswerButton\n"
                                 "wait 4\nvisible #Escribiendo\nvisible #AnswerButton\nquit\n");
    const std::vector<std::string> esperado = {"true",  "background", "foreground", "true",
                                               "false", "false",      "true"};
    EXPECT_EQ(run.lines, esperado) << run.transcript();
    // The reply came once, after the player's bubble.
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE id > 345"), 2);
    EXPECT_EQ(Consulta("SELECT tipo FROM Witzapp WHERE id = (SELECT MAX(id) FROM Witzapp)"), 0);
}

TEST_F(BackgroundGameTest, AHoldIsLetGoWhenTheGameLeavesAndDoesNotCompleteOnReturn) {
    // The laser-finger scan takes 60 frames of holding: 40 before a call, 30 after it.
    const std::string laser = "visible Movil/Apps/AppBoxToBox/Bloqueo/Escaner/Laser\n";
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoBoxToBox\nwait 0.5\n"
                                 "down 0 #Huella\nframes 40\n" +
                                 laser + "app background\nwait 30\napp foreground\n" + laser +
                                 "frames 30\n" + laser +
                                 "visible Movil/Alertas/AlertView\n"
                                 "visible Movil/Apps/AppBoxToBox/Bloqueo/Pregunta\n"
                                 "up 0\nquit\n");
    const std::vector<std::string> esperado = {"true", "false", "false", "false", "false"};
    EXPECT_EQ(run.lines, esperado) << run.transcript();
}

TEST_F(BackgroundGameTest, ASongStopsWhileAwayAndOnlyWhatPlayedGoesOnAfter) {
    YaPresentado(1);
    Guardar({{"ZV2_MUSICA", 1}});
    const std::string detalle = "Movil/Apps/AppMusica/Detalle/";
    GameRun run = JugarSinFallos(
        std::string(kAbrir) +
        "tap #IconoMusica\nwait 0.5\ntap Movil/Apps/AppMusica/Principal/Cancion6\nwait 0.3\n"
        "tap " +
        detalle + "Play\nwait 0.2\nheard\napp background\nheard\nwait 5\napp foreground\nheard\n" +
        "tap " + detalle + "Pause\nheard\napp background\napp foreground\nwait 0.2\nheard\n" +
        // The player's own pause is kept; their play goes on.
        "tap " + detalle + "Play\nwait 0.2\nheard\nquit\n");
    // What is heard at each point, the song among whatever else the phone plays.
    std::vector<std::vector<std::string>> oido(1);
    for (const std::string& linea : run.lines) {
        if (linea == "end")
            oido.emplace_back();
        else
            oido.back().push_back(linea);
    }
    ASSERT_EQ(oido.size(), 7u) << run.transcript();
    auto suena = [&](size_t _i) {
        return std::find(oido[_i].begin(), oido[_i].end(), "sounds/songs/dust.ogg") !=
               oido[_i].end();
    };
    EXPECT_TRUE(suena(0)) << run.transcript();
    EXPECT_TRUE(oido[1].empty()) << "nothing is heard in the background\n" << run.transcript();
    EXPECT_TRUE(suena(2)) << "the song goes on\n" << run.transcript();
    EXPECT_FALSE(suena(3)) << run.transcript();
    EXPECT_FALSE(suena(4)) << "the paused song stays paused\n" << run.transcript();
    EXPECT_TRUE(suena(5)) << run.transcript();
}

TEST_F(BackgroundGameTest, BackWithNothingOpenLeavesTheGameAndATapBringsItBack) {
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 // In an app, back closes the app: the game stays.
                                 "tap #IconoCalculadora\nwait 0.5\nkey back\nwait 0.5\napp\n"
                                 "visible #AppCalculadora\n"
                                 // On the home screen it leaves, progress kept.
                                 "key back\napp\n"
                                 "tap #IconoCalculadora\nwait 0.5\napp\nvisible #AppCalculadora\n"
                                 "key back\nwait 0.5\nkey back\nquit\n");
    const std::vector<std::string> esperado = {"foreground", "false", "background", "foreground",
                                               "true"};
    EXPECT_EQ(run.lines, esperado) << run.transcript();
    // The lock screen, before anything is open, leaves the same way.
    GameRun bloqueo = JugarSinFallos("waitscene 1\nkey back\napp\nquit\n");
    EXPECT_EQ(bloqueo.lines, std::vector<std::string>{"background"}) << bloqueo.transcript();
}

}  // namespace
}  // namespace zvtest
