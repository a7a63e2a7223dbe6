// The back key on the end screen: nothing. The chat beneath it, the dialogs on it and the
// restart's closing notice are left to the screen's own buttons.
#include <gtest/gtest.h>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

class EndScreenBackKey : public PhoneFixture {
  protected:
    void SetUp() override {
        YaPresentado();
        Guardar({{"ZV2_MAPAS", 1}});
    }
};

TEST_F(EndScreenBackKey, DoesNothingUntilTheScreensOwnButtonsAreUsed) {
    const std::string contestar = "tap #AnswerButton\nwait 2\ntap #Option1\nwait 5\n";
    const std::string atras = "key back\nkey back\nkey back\n";
    GameRun run = JugarSinFallos(
        FaseFinal() + "tap #ChatAlex\nwait 0.5\n" + contestar + contestar +
        // Alex's script is used up: the ending.
        "tap #AnswerButton\nwait 6.5\n" + atras +
        "visible #EndGame\nvisible #PanelFinalMalo\n"
        // On the try-again dialog too.
        "tap #TryAgain\nwait 0.5\n" +
        atras +
        "visible Movil/Alertas/AlertViewDoble\n"
        "tap =ACEPTAR\nwait 0.5\n"
        // Back in the very chat that was answered, as before the ending.
        "visible #EndGame\nvisible #ChatView\nvisible #PantallaPrincipal\n"
        // And the restart's closing notice stays until its own button closes the game.
        "tap #AnswerButton\nwait 6.5\ntap #NewGameBad\nwait 0.5\ntap =ACEPTAR\nwait 1.5\n" +
        atras + "visible Movil/Alertas/AlertView\ntext Movil/Alertas/AlertView/Mensaje\n" +
        "tap =ACEPTAR\nwait 0.5\nvisible #EndGame\n");
    const std::vector<std::string> esperado = {"true", "true",  "true", "false",
                                               "true", "false", "true"};
    ASSERT_GE(run.lines.size(), esperado.size() + 1) << run.transcript();
    EXPECT_EQ(std::vector<std::string>(run.lines.begin(), run.lines.begin() + 7), esperado)
        << run.transcript();
    EXPECT_NE(run.lines[7], "") << "the closing notice";
    // Its button closes the game: the script ends there.
    EXPECT_EQ(run.lines.size(), esperado.size() + 1) << run.transcript();
}

}  // namespace
}  // namespace zvtest
