// Quick fingers: an icon tapped twice opens its app once, without the second tap pressing what
// the app has under the finger; two fingers on two icons open one app.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

class RapidTapsGameTest : public PhoneFixture {
  protected:
    void SetUp() override { YaPresentado(); }
};

TEST_F(RapidTapsGameTest, ADoubleTapOnAnIconOpensItsAppOnceAndPressesNothingInIt) {
    // Where the chat app's icon is, as fractions of the screen for `tapat`. In the app, the
    // first chat of the list lies under that spot.
    GameRun inicio = JugarSinFallos(std::string(kAbrir) + "dump #IconoWitzapp\nquit\n");
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_FALSE(inicio.lines.empty());
    const size_t rect = inicio.lines[0].find("rect=\"");
    ASSERT_NE(rect, std::string::npos) << inicio.transcript();
    ASSERT_EQ(std::sscanf(inicio.lines[0].c_str() + rect + 6, "%d %d %d %d", &x, &y, &w, &h), 4);
    const std::string toque = "tapat " + std::to_string((x + w / 2.0) / 1080) + " " +
                              std::to_string((y + h / 2.0) / 1920) + "\n";

    const std::string lista = "visible #ChatList\nvisible #WitzappBack\n";
    GameRun run = JugarSinFallos(std::string(kAbrir) + toque + lista + toque + "wait 0.5\n" +
                                 lista + toque + "wait 0.5\n" + lista + "quit\n");
    // The list after one tap, after a second quick one, and after a later one.
    EXPECT_EQ(run.lines,
              (std::vector<std::string>{"true", "true", "true", "true", "false", "true"}))
        << "the second half of the double tap must not open the chat under it; a later tap does\n"
        << run.transcript();
}

TEST_F(RapidTapsGameTest, TwoFingersOnTwoIconsOpenOneApp) {
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "down 2 #IconoCalculadora\ndown 3 #IconoNotas\nup 2\nup 3\n"
                                 "wait 0.5\nvisible #AppCalculadora\nvisible #AppNotas\nquit\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{"true", "false"})) << run.transcript();
}

}  // namespace
}  // namespace zvtest
