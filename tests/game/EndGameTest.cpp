// The end screen through the game, for a game already finished: the ending chosen from the saved
// name in any letter case, the opening animation, and the rate button.
#include <gtest/gtest.h>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

// Each case pairs a saved name with the ending it must bring. The name is stored before launch,
// one scripted run prints what is visible at three moments, and the printed lines are compared in
// order with the expected ones.
struct Final {
    const char* usuario;
    bool bueno;
};

class EndGameTest : public PhoneFixture, public ::testing::WithParamInterface<Final> {};

TEST_P(EndGameTest, TheSavedNameChoosesTheEndingAfterTheOpeningAnimation) {
    YaPresentado(1);
    Guardar({{"QT_GAMES_ZV2", 1}}, {{"ZV_USER", GetParam().usuario}});
    GameRun run = JugarSinFallos(
        "waitscene 1\nvisible #EndGame\nvisible #EndBattery\nvisible #EndCover\n"
        "wait 4.2\nvisible #EndBattery\nvisible #EndCover\n"
        "wait 2\nvisible #EndCover\nvisible #PanelFinalBueno\nvisible #PanelFinalMalo\n"
        "tap =Rate\nurls\nquit\n");
    // One entry per visible command, in script order. At first all three objects show; after 4.2 s
    // the battery is gone but the cover remains; 2 s later the cover is gone too and exactly one
    // panel shows, so "diana" ends in "true", "false".
    const std::vector<std::string> esperado = {"true",
                                               "true",
                                               "true",
                                               "false",
                                               "true",
                                               "false",
                                               GetParam().bueno ? "true" : "false",
                                               GetParam().bueno ? "false" : "true"};
    // Two lines beyond the eight are needed for the indexing below, so a short run must stop here.
    ASSERT_GE(run.lines.size(), esperado.size() + 2) << run.transcript();
    EXPECT_EQ(std::vector<std::string>(run.lines.begin(), run.lines.begin() + esperado.size()),
              esperado);
    // The rate button opens the game's store page.
    EXPECT_NE(run.lines[esperado.size()], "end");
    // With "end" directly after one other line, exactly one address was opened.
    EXPECT_EQ(run.lines[esperado.size() + 1], "end");
}

// "dian" shows that a prefix of the name is not enough, and an empty name gets the bad ending.
INSTANTIATE_TEST_SUITE_P(Names, EndGameTest,
                         ::testing::Values(Final{"diana", true}, Final{"DiAnA", true},
                                           Final{"dian", false}, Final{"julia", false},
                                           Final{"", false}),
                         [](const auto& info) {
                             // GoogleTest rejects empty parameter names, so the empty user needs a
                             // word of its own.
                             return std::string(info.param.usuario[0] ? info.param.usuario
                                                                      : "empty");
                         });

}  // namespace
}  // namespace zvtest
