// The clue panel: one, two or three clue buttons by what its opener gives it, captions in the
// player's language at every showing, and the close button.
#include <gtest/gtest.h>

#include <string>

#include "apps/framework/AlertViewCluesTextos.h"
#include "shell/BloqueoPrincipalTextos.h"
#include "shell/KeyTextos.h"
#include "tests/framework/PartidaFramework.h"

namespace zvtest {
namespace {

// Which of the panel's three clue buttons show.
const std::string kBotones = "visible #Pista1\nvisible #Pista2\nvisible #PistaSolucion\n";
const std::string kAlerta =
    "text Movil/Alertas/AlertView/Titulo\ntext Movil/Alertas/AlertView/Mensaje\n";

TEST(PanelPistas, ALockedAppOffersTwoCluesAndTheSolutionWithItsCaptions) {
    PartidaFramework partida;
    GameRun run =
        partida.Jugar(PartidaFramework::Desbloquear() +
                      "tap #IconoGaleria\ntap Movil/Apps/AppGaleria/Bar/Pista\n" + kBotones +
                      "text #TituloPistas\ntext #Pista1\ntext #Pista2\n"
                      "text #PistaSolucion\ntext #CerrarPistas\ntap #CerrarPistas\n"
                      "visible Movil/AlertClue\nvisible Movil/Apps/AppGaleria\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    EXPECT_EQ(Lineas(run),
              "true\ntrue\ntrue\nPISTAS\nPISTA 1\nPISTA 2\nSOLUCIÓN\nCERRAR\nfalse\ntrue\n")
        << run.transcript();
}

TEST(PanelPistas, TheLockScreenOffersTwoCluesAndNoSolution) {
    PartidaFramework partida(1);
    GameRun run = partida.Jugar(
        "waitscene 1\ntap #PistaBloqueo\n" + kBotones + "text #TituloPistas\ntap #Pista1\n" +
        kAlerta + "visible Movil/AlertClue\ntap =ACCEPT\ntap #PistaBloqueo\ntap #Pista2\n" +
        kAlerta + "visible Movil/AlertClue\nvisible Movil/BloqueoPrincipal\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    EXPECT_EQ(Lineas(run),
              "true\ntrue\nfalse\nCLUES\nCLUE\n" +
                  zv::BloqueoPrincipalTextos::DESBLOQUEO_PISTA_1[1] + "\nfalse\nCLUE\n" +
                  zv::BloqueoPrincipalTextos::DESBLOQUEO_PISTA_SOLUCION[1] + "\nfalse\ntrue\n")
        << run.transcript();
}

TEST(PanelPistas, OneActionShowsOneButtonAndThreeActionsBringTheOthersBack) {
    PartidaFramework partida;
    // The chat app gives the panel a first clue only; the gallery's lock then gives it three.
    GameRun run = partida.Jugar(PartidaFramework::Desbloquear() +
                                "tap #IconoWitzapp\ntap #WitzappClue\n" + kBotones +
                                "tap #CerrarPistas\ntap #WitzappBack\ntap #IconoGaleria\n"
                                "tap Movil/Apps/AppGaleria/Bar/Pista\n" +
                                kBotones);
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    EXPECT_EQ(Lineas(run), "true\nfalse\nfalse\ntrue\ntrue\ntrue\n") << run.transcript();
}

TEST(PanelPistas, AnUnlockedAppGetsTheGamesCluesAndTheirAlertShowsOverThePanel) {
    PartidaFramework partida;
    // The settings app has no lock: its panel asks for its game clues, and the first one is
    // shown in an alert while the panel stays open beneath.
    partida.Sembrar({{zv::KeyTextos::MAPS_DESBLOQUEO, 1}});
    GameRun run = partida.Jugar(PartidaFramework::Desbloquear() +
                                "tap #IconoAjustes\ntap #AjustesClue\n" + kBotones +
                                "tap #Pista1\nvisible Movil/Alertas/AlertView\n"
                                "text Movil/Alertas/AlertView/Titulo\nvisible Movil/AlertClue\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    EXPECT_EQ(Lineas(run), "true\ntrue\ntrue\ntrue\nPISTA\ntrue\n") << run.transcript();
}

}  // namespace
}  // namespace zvtest
