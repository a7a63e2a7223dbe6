// The settings app through the game: the brightness wheels, the code found in passing, the hidden
// settings appearing one after another, and the mobile-data switch whose effects come once.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

class SettingsGameTest : public PhoneFixture {
  protected:
    void SetUp() override {
        YaPresentado();
        Guardar({{"ZV2_MAPAS", 1}});
    }
    static std::string Toques(const char* _rueda, int _veces) {
        std::string s;
        for (int i = 0; i < _veces; ++i)
            s += std::string("tap #") + _rueda + "\n";
        return s;
    }
};

TEST_F(SettingsGameTest, WheelsWrapAtNineAndTheCodeShowsTheSettingsOneAfterAnother) {
    GameRun run = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoAjustes\nwait 0.5\n" + Toques("Wheel1", 9) +
        "text #Digit1\n" + Toques("Wheel1", 1) + "text #Digit1\n" + Toques("Wheel2", 3) +
        Toques("Wheel3", 8) + Toques("Wheel4", 1) + "visible #Conexiones\n" +
        // The code matches on this tap: the first setting at once, the next 0.15 s later (on
        // the fifth frame of 1/30 s), the third at 0.30 s (the ninth), and so on.
        Toques("Wheel4", 1) +
        "visible #Conexiones\nvisible #Datos\n"
        "frames 3\nvisible #Datos\nframes 3\nvisible #Datos\n"
        "frames 2\nvisible #Info\nframes 1\nvisible #Info\n"
        // Turning on past the code leaves everything shown.
        + Toques("Wheel4", 1) + "wait 1\nvisible #Colaborador\ntext #Digit4\nprefs\nquit\n");
    const std::vector<std::string> esperado = {"9",    "0",     "false", "true", "false", "false",
                                               "true", "false", "true",  "true", "3"};
    ASSERT_GE(run.lines.size(), esperado.size()) << run.transcript();
    EXPECT_EQ(std::vector<std::string>(run.lines.begin(), run.lines.begin() + esperado.size()),
              esperado);
    EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), "ZV2_AJUSTES_INTERNO=1"),
              run.lines.end());
}

TEST_F(SettingsGameTest, TheSwitchReleasesTheMessagesOnItsFirstTapOnly) {
    const std::string codigo = std::string("tap #IconoAjustes\nwait 0.5\n") + Toques("Wheel2", 3) +
                               Toques("Wheel3", 8) + Toques("Wheel4", 2) + "wait 1\n";
    GameRun primera = JugarSinFallos(std::string(kAbrir) + codigo +
                                     "dump #DataSwitch\n"
                                     "tap #DataSwitch\nwait 0.5\nvisible #Notificacion\n"
                                     "wait 6\nvisible #Notificacion\n"
                                     "tap #DataSwitch\nwait 0.5\nvisible #Notificacion\n"
                                     "prefs\nquit\n");
    ASSERT_GE(primera.lines.size(), 4u) << primera.transcript();
    EXPECT_NE(primera.lines[0].find("sprite=\"images/ui/switch_off.png\""), std::string::npos);
    EXPECT_EQ(primera.lines[1], "true") << "the banner for the chat app";
    EXPECT_EQ(primera.lines[2], "false");
    EXPECT_EQ(primera.lines[3], "false") << "no second banner";
    EXPECT_NE(std::find(primera.lines.begin(), primera.lines.end(), "ZV2_Toggle=1"),
              primera.lines.end());
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE visible = 0"), 0);

    // A message hidden again between the launches, with mobile data on: the start itself puts
    // the history back in line with the saved progress, before the switch is touched.
    Ejecutar("UPDATE Witzapp SET visible = 0 WHERE id = 35");
    GameRun segunda =
        JugarSinFallos(std::string(kAbrir) +
                       "tap #IconoAjustes\nwait 0.5\n"
                       "dump #DataSwitch\nvisible #Datos\n"
                       "tap #DataSwitch\nwait 0.5\nvisible #Notificacion\n"
                       "tap #AjustesBack\nwait 0.5\n"
                       // The chats still take answers in a later run.
                       "tap #IconoWitzapp\nwait 0.5\ntap =ACEPTAR\nwait 0.5\n"
                       "tap #ChatAlex\nwait 0.5\ntap #AnswerButton\nwait 2\ntap #Option1\nwait 5\n"
                       "dump #Column\ntap #WitzappBack\nwait 0.5\ntap #WitzappBack\nwait 0.5\n"
                       "tap #IconoWitzapp\nwait 0.5\ntext #LastAlex\nquit\n");
    ASSERT_GE(segunda.lines.size(), 4u) << segunda.transcript();
    EXPECT_NE(segunda.lines[0].find("sprite=\"images/ui/switch_on.png\""), std::string::npos);
    EXPECT_EQ(segunda.lines[1], "true") << "the settings stay shown";
    EXPECT_EQ(segunda.lines[2], "false") << "no banner in a later run";
    EXPECT_EQ(Consulta("SELECT visible FROM Witzapp WHERE id = 35"), 1);
    const std::vector<std::string> burbujas = BurbujasConLado(segunda, Volcado(segunda, 0));
    ASSERT_FALSE(burbujas.empty()) << segunda.transcript();
    EXPECT_TRUE(EtiquetaDe(segunda.lines.back(), burbujas.back().substr(1)))
        << segunda.lines.back() << " | " << burbujas.back();
}

// Each entry is due 0.15 s after the one before, counted from the first: on the 30 fps clock
// the frames that show them are 0, 5, 9, 14 and 18 after the matching tap, so the fourth comes
// at 0.45 s (14 frames = 0.467 s), not at 0.50 s.
TEST_F(SettingsGameTest, TheSettingsComeOnADeadline) {
    const char* const entradas[] = {"Conexiones", "Datos", "Info", "Desarrollador", "Colaborador"};
    std::string mira;
    for (const char* e : entradas)
        mira += std::string("visible #") + e + "\n";
    std::string script = std::string(kAbrir) + "tap #IconoAjustes\nwait 0.5\n" +
                         Toques("Wheel2", 3) + Toques("Wheel3", 8) + Toques("Wheel4", 2) + mira;
    for (int f = 1; f <= 20; ++f)
        script += "frames 1\n" + mira;
    GameRun run = JugarSinFallos(script + "quit\n");
    ASSERT_EQ(run.lines.size(), 21u * 5) << run.transcript();
    std::vector<int> primera(5, -1);
    for (int f = 0; f <= 20; ++f)
        for (int e = 0; e < 5; ++e)
            if (primera[e] < 0 && run.lines[static_cast<size_t>(f * 5 + e)] == "true")
                primera[e] = f;
    EXPECT_EQ(primera, (std::vector<int>{0, 5, 9, 14, 18}));
}

}  // namespace
}  // namespace zvtest
