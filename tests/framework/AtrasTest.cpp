// The back action of every app screen, with the back arrow or the phone's back key: first the
// keyboard, then the detail view, otherwise out of the app to the home screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/framework/PartidaFramework.h"

namespace zvtest {
namespace {

const std::string kGaleria = "Movil/Apps/AppGaleria";

// The colour `dump` gives the object itself (its first line).
std::string Color(const GameRun& run, const std::string& nombre) {
    for (const std::string& l : run.lines)
        if (l.find("name=\"" + nombre + "\"") != std::string::npos) {
            const size_t p = l.find("color=\"");
            return p == std::string::npos ? "" : l.substr(p + 7, 9);
        }
    return "";
}

TEST(Atras, AnOpenAppPaintsBothBarsAndBackInTheMainViewLeavesIt) {
    PartidaFramework partida;
    // A wrong password leaves its alert up, and the clue panel is opened beneath it: back
    // closes the alert as its button would, then the clue panel, and only then leaves the app.
    GameRun run = partida.Jugar(PartidaFramework::Desbloquear() + "tap #IconoGaleria\n" +
                                "dump Movil/Top\ndump " + kGaleria + "/Bar\ntap " + kGaleria +
                                "/Bloqueo/Campo\ntype nada\ntap " + kGaleria +
                                "/Bloqueo/Verificar\ncall " + kGaleria +
                                ".OnClickPanelPistas\nvisible Movil/Alertas/AlertView\n"
                                "visible Movil/AlertClue\n"
                                "key back\nvisible " +
                                kGaleria +
                                "\nvisible Movil/Alertas/AlertView\n"
                                "visible Movil/AlertClue\n"
                                "key back\nvisible " +
                                kGaleria +
                                "\nvisible Movil/AlertClue\n"
                                "key back\nvisible " +
                                kGaleria +
                                "\nvisible #PantallaPrincipal\n"
                                "dump Movil/Top\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    std::string respuestas;
    for (const std::string& l : run.lines)
        if (l == "true" || l == "false") respuestas += l + " ";
    EXPECT_EQ(respuestas, "true true true false true true false false true ") << run.transcript();
    std::vector<std::string> tops;
    for (const std::string& l : run.lines)
        if (l.find("name=\"Top\"") != std::string::npos) tops.push_back(l);
    ASSERT_EQ(tops.size(), 2u) << run.transcript();
    // The gallery's darker shade while it is open, transparent black back home.
    EXPECT_NE(tops[0].find("color=\"#89255FFF\""), std::string::npos) << tops[0];
    EXPECT_NE(tops[1].find("color=\"#00000000\""), std::string::npos) << tops[1];
    EXPECT_EQ(Color(run, "Bar"), "#B02F7AFF");
}

TEST(Atras, WithTheKeyboardOpenItClosesTheKeyboardAndGoesOn) {
    PartidaFramework partida;
    // The arrow of the bar with the password field focused: the same press leaves the app.
    GameRun run = partida.Jugar(PartidaFramework::Desbloquear() + "tap #IconoGaleria\ntap " +
                                kGaleria + "/Bloqueo/Campo\ntype abc\nkey back\nvisible " +
                                kGaleria + "\ntype z\ntap #IconoGaleria\ntype z\ntext " + kGaleria +
                                "/Bloqueo/Campo/Escrito\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    // Nothing took the typing once the keyboard had closed.
    EXPECT_EQ(Lineas(run), "false\nabc\n") << run.transcript();
}

TEST(Atras, WithTheKeyboardOpenInTheDetailViewItClosesBoth) {
    PartidaFramework partida;
    GameRun run =
        partida.Jugar(PartidaFramework::Desbloquear() + "tap #IconoGaleria\ntap " + kGaleria +
                      "/Bloqueo/Campo\ncall " + kGaleria + ".OpenPreview\nvisible " + kGaleria +
                      "/Detalle\nkey back\n" + "visible " + kGaleria + "/Detalle\nvisible " +
                      kGaleria + "/Principal\nvisible " + kGaleria + "\ntype z\ntext " + kGaleria +
                      "/Bloqueo/Campo/Escrito\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    EXPECT_EQ(Lineas(run), "true\nfalse\ntrue\ntrue\n\n") << run.transcript();
}

TEST(Atras, InTheDetailViewItClosesTheDetailViewThenLeaves) {
    PartidaFramework partida;
    GameRun run = partida.Jugar(
        PartidaFramework::Desbloquear() + "tap #IconoGaleria\ncall " + kGaleria +
        ".OpenPreview\nvisible " + kGaleria + "/Principal\nvisible " + kGaleria + "/Detalle\ntap " +
        kGaleria + "/Bar/Atras\nvisible " + kGaleria + "/Principal\nvisible " + kGaleria +
        "/Detalle\nvisible " + kGaleria + "\ntap " + kGaleria + "/Bar/Atras\nvisible " + kGaleria +
        "\nvisible #PantallaPrincipal\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    EXPECT_EQ(Lineas(run), "false\ntrue\ntrue\nfalse\ntrue\nfalse\ntrue\n") << run.transcript();
}

TEST(Atras, TheBackKeyOnTheHomeScreenDoesNothing) {
    PartidaFramework partida;
    GameRun run =
        partida.Jugar(PartidaFramework::Desbloquear() + "key back\nvisible #PantallaPrincipal\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    EXPECT_EQ(Lineas(run), "true\n");
}

}  // namespace
}  // namespace zvtest
