// The clues of the chat app (one clue, no second clue or solution) and of the settings app
// (two clues and the code), as the player asks for them.
#include <gtest/gtest.h>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

class CluesGameTest : public PhoneFixture {};

TEST_F(CluesGameTest, TheChatAppOffersOneClue) {
    YaPresentado();
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoWitzapp\nwait 0.5\ntap #WitzappClue\nwait 0.5\n"
                                 "visible #Pista1\nvisible #Pista2\nvisible #PistaSolucion\n"
                                 "tap #Pista1\nwait 0.5\ntext #AlertView\nquit\n");
    const std::vector<std::string> esperado = {"true", "false", "false", "PISTA"};
    EXPECT_EQ(run.lines, esperado) << run.transcript();
}

TEST_F(CluesGameTest, TheSettingsAppGivesItsTwoCluesAndTheCode) {
    YaPresentado(1);
    Guardar({{"ZV2_MAPAS", 1}});
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoAjustes\nwait 0.5\ntap #AjustesClue\nwait 0.5\n"
                                 "visible #PistaSolucion\n"
                                 "tap #PistaSolucion\nwait 0.5\ndump #AlertView\nquit\n");
    ASSERT_FALSE(run.lines.empty()) << run.transcript();
    EXPECT_EQ(run.lines[0], "true");
    std::string alerta;
    for (size_t i = 1; i < run.lines.size(); ++i)
        alerta += run.lines[i];
    // All three carry the title of a clue, the solution too; the solution is the code.
    EXPECT_NE(alerta.find("text=\"CLUE\""), std::string::npos) << alerta;
    EXPECT_NE(alerta.find("text=\"0382\""), std::string::npos) << alerta;
}

}  // namespace
}  // namespace zvtest
