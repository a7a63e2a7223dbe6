// A chat script the game cannot read is a fault of the content, not a choice of the player:
// that chat's answer button says so and ends nothing, and the other chats play on.
#include <gtest/gtest.h>

#include "apps/chat/WhatsappTextos.h"
#include "engine/platform/Preferences.h"
#include "tests/game/Instalacion.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

struct Dano {
    const char* name;
    // Spoils the chat script of Alex in the installed content.
    void (*estropear)(Instalacion&);
};

const Dano kDanos[] = {
    {"NotXml", [](Instalacion& i) { i.Cambiar("data/chats/Alex.xml", "<step>", "<step"); }},
    {"Empty", [](Instalacion& i) { i.Escribir("data/chats/Alex.xml", ""); }},
    {"StepWithoutReply",
     [](Instalacion& i) { i.Cambiar("data/chats/Alex.xml", "<otro ", "<nadie "); }},
};

class BrokenChatScript : public PhoneFixture, public ::testing::WithParamInterface<Dano> {};

TEST_P(BrokenChatScript, TheAnswerButtonSaysSoAndEndsNothing) {
    Instalacion juego(true);
    GetParam().estropear(juego);
    {
        eng::Preferences prefs = eng::Preferences::open(juego.Datos());
        prefs.setInt("IDIOMA_SELECCIONADO", 0);
        prefs.setInt("ZV2_INIT", 1);
        prefs.setInt("ZV2_MAPAS", 1);
        ASSERT_TRUE(prefs.save());
    }
    const auto run =
        juego.Jugar(FaseFinal() +
                        "tap #ChatAlex\nwait 0.5\n"
                        "tap #AnswerButton\nwait 2\n"
                        "visible #AlertView\ntext Movil/Alertas/AlertView/Mensaje\n"
                        "visible #EndGame\n"
                        "tap =ACEPTAR\nwait 0.5\n"
                        "tap #AnswerButton\nwait 2\nvisible #EndGame\ntap =ACEPTAR\nwait 0.5\n"
                        // Another chat is not touched by Alex's fault.
                        "tap #WitzappBack\nwait 0.5\ntap #ChatJulia\nwait 0.5\n"
                        "tap #AnswerButton\nwait 2\nvisible #AlertView\n"
                        "prefs\nquit\n",
                    "es");
    EXPECT_EQ(run.estado, 0) << run.log;
    ASSERT_GE(run.lineas.size(), 5u) << run.log;
    EXPECT_EQ(run.lineas[0], "true");
    EXPECT_EQ(run.lineas[1], zv::WhatsappTextos::RESPUESTAS_NO_DISPONIBLES[0]);
    EXPECT_EQ(run.lineas[2], "false") << "the game does not end";
    EXPECT_EQ(run.lineas[3], "false") << "not on the second tap either";
    EXPECT_EQ(run.lineas[4], "false") << "Julia's options come as usual";
    for (const std::string& linea : run.lineas) {
        EXPECT_NE(linea.rfind("QT_GAMES_ZV2", 0), 0u) << "no ending is saved";
        EXPECT_NE(linea.rfind("ZV_USER", 0), 0u) << "no ending is saved";
    }
    EXPECT_NE(run.log.find("data/chats/Alex.xml"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenChatScript, ::testing::ValuesIn(kDanos),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zvtest
