#include <array>
#include <cstdio>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tests/shell/MainSceneFixture.h"

namespace {

const std::string kUno = "Movil/Alertas/AlertView/";
const std::string kDoble = "Movil/Alertas/AlertViewDoble/";

using AlertDialogs = zvtest::MainSceneFixture;

// A second alert while the first shows takes over the same panel: its texts, and only its
// action runs when the player accepts.
TEST_F(AlertDialogs, ASecondAlertReplacesTheFirstsTextsAndAction) {
    int primera = 0, segunda = 0;
    movil().AlertView("UNO", "primer mensaje", [&] { ++primera; });
    movil().AlertView("DOS", "segundo mensaje", [&] { ++segunda; });
    EXPECT_EQ(Una("text " + kUno + "Titulo"), "DOS");
    EXPECT_EQ(Una("text " + kUno + "Mensaje"), "segundo mensaje");
    EXPECT_EQ(Una("text " + kUno + "Aceptar"), "ACCEPT");
    Jugar("tap " + kUno + "Aceptar\n");
    EXPECT_EQ(primera, 0);
    EXPECT_EQ(segunda, 1);
    EXPECT_EQ(Una("visible #AlertView"), "false");
    EXPECT_EQ(Una("visible #FondoAlertas"), "false");
}

// Without an action, accept only closes; the screen under the dim layer takes no tap meanwhile.
TEST_F(AlertDialogs, OneButtonAlertBlocksTheScreenUntilAccepted) {
    movil().AlertView("AVISO", "nada más");
    EXPECT_EQ(Una("visible #FondoAlertas"), "true");
    Jugar("tap #IconoMusica\n");
    EXPECT_EQ(Una("visible #AppMusica"), "false");
    Jugar("tap " + kUno + "Aceptar\n");
    EXPECT_EQ(Una("visible #AlertView"), "false");
    Jugar("tap #IconoMusica\n");
    EXPECT_EQ(Una("visible #AppMusica"), "true");
}

// Accept in the two-button dialog runs the action and leaves the dialog up unless the action
// hides it; close hides it without the action. A new dialog replaces the action.
TEST_F(AlertDialogs, TwoButtonDialogLeavesHidingToItsAction) {
    int aceptado = 0;
    movil().AletViewDobleOpcion("AVISO", "¿Seguro?", [&] { ++aceptado; });
    EXPECT_EQ(Una("text " + kDoble + "Aceptar"), "ACCEPT");
    EXPECT_EQ(Una("text " + kDoble + "Cerrar"), "CLOSE");
    Jugar("tap " + kDoble + "Aceptar\n");
    EXPECT_EQ(aceptado, 1);
    EXPECT_EQ(Una("visible #AlertViewDoble"), "true");
    Jugar("tap " + kDoble + "Cerrar\n");
    EXPECT_EQ(aceptado, 1);
    EXPECT_EQ(Una("visible #AlertViewDoble"), "false");

    int otra = 0;
    movil().AletViewDobleOpcion("AVISO", "otra vez", [&] { ++otra; });
    movil().AletViewDobleOpcion("OTRO", "la última", [this, &otra] {
        ++otra;
        movil().alertViewDoble->setActive(false);
    });
    EXPECT_EQ(Una("text " + kDoble + "Titulo"), "OTRO");
    Jugar("tap " + kDoble + "Aceptar\n");
    EXPECT_EQ(otra, 1);
    EXPECT_EQ(aceptado, 1);
    EXPECT_EQ(Una("visible #AlertViewDoble"), "false");
}

// Listeners set on the panels' buttons elsewhere (the scene, an earlier screen) never fire once
// a dialog has been shown.
TEST_F(AlertDialogs, ShowingADialogDropsEveryEarlierListener) {
    int extrano = 0;
    auto* cerrar = movil().alertViewDoble->child(3)->getComponent<eng::Button>();
    auto* aceptar = movil().alertViewDoble->child(2)->getComponent<eng::Button>();
    cerrar->onClick().addListener([&] { ++extrano; });
    aceptar->onClick().addListener([&] { ++extrano; });
    movil().AletViewDobleOpcion("AVISO", "limpio");
    EXPECT_EQ(aceptar->onClick().listenerCount(), 1u);
    EXPECT_EQ(cerrar->onClick().listenerCount(), 1u);
    Jugar("tap " + kDoble + "Aceptar\ntap " + kDoble + "Cerrar\n");
    EXPECT_EQ(extrano, 0);

    movil().RemoveButtonListeners(aceptar, nullptr);
    EXPECT_EQ(aceptar->onClick().listenerCount(), 0u);
    EXPECT_EQ(cerrar->onClick().listenerCount(), 1u);
}

// A long message makes the card grow so the message never runs under the buttons.
TEST_F(AlertDialogs, LongMessagesGrowTheCard) {
    std::string largo;
    for (int i = 0; i < 12; ++i)
        largo += "Una frase larga que ocupa su sitio en la tarjeta. ";
    movil().AlertView("AVISO", largo);
    Jugar("wait 0.5\n");  // slid up into place
    // dump gives rect="x y w h" in screen pixels, y down.
    auto rect = [this](const std::string& path) {
        const std::vector<std::string> lines = Jugar("dump " + path + "\n");
        std::array<int, 4> r{};
        const size_t at = lines.empty() ? std::string::npos : lines[0].find("rect=\"");
        if (at != std::string::npos)
            std::sscanf(lines[0].c_str() + at, "rect=\"%d %d %d %d", &r[0], &r[1], &r[2], &r[3]);
        return r;
    };
    const auto mensaje = rect(kUno + "Mensaje");
    const auto boton = rect(kUno + "Aceptar");
    const auto tarjeta = rect("Movil/Alertas/AlertView");
    EXPECT_GT(mensaje[3], 300);
    EXPECT_LE(mensaje[1] + mensaje[3] + 48, boton[1]);
    EXPECT_LE(boton[1] + boton[3] + 56, tarjeta[1] + tarjeta[3]);
    EXPECT_GT(tarjeta[1], 0);
    EXPECT_LT(tarjeta[1] + tarjeta[3], 1920);
}

}  // namespace
