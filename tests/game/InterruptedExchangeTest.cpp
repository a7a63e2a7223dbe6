// A game stopped while the contact is typing: the reply that was due comes when the chat is
// opened again, before anything else, and the chat's history and saved steps stay in line.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/GameProcess.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

struct Parada {
    const char* name;
    // True: the process is killed; false: the player quits the game.
    bool matar;
};

const Parada kParadas[] = {{"Killed", true}, {"Quit", false}};

class InterruptedExchange : public PhoneFixture, public ::testing::WithParamInterface<Parada> {
  protected:
    void SetUp() override {
        YaPresentado();
        Guardar({{"ZV2_MAPAS", 1}});
    }
    static std::string Preferencia(const GameRun& _run, const std::string& _key) {
        for (const std::string& line : _run.lines)
            if (line.rfind(_key + "=", 0) == 0) return line.substr(_key.size() + 1);
        return "(absent)";
    }
    // The last `_n` bubbles of a chat shown by the `_volcado`-th dump of a run.
    static std::vector<std::string> Ultimas(const GameRun& _run, int _volcado, size_t _n) {
        std::vector<std::string> todas = BurbujasConLado(_run, Volcado(_run, _volcado));
        if (todas.size() > _n) todas.erase(todas.begin(), todas.end() - static_cast<long>(_n));
        return todas;
    }
};

TEST_P(InterruptedExchange, TheDueReplyComesFirstAndTheChatStaysInLine) {
    {
        GameProcess juego(datos_);
        juego.Send(FaseFinal() +
                   "tap #ChatAlex\nwait 0.5\ntap #AnswerButton\nwait 2\ntap #Option1\nwait 2");
        ASSERT_EQ(juego.Ask("visible #Escribiendo"), "true") << "Alex is typing\n" << juego.Log();
        if (GetParam().matar) {
            juego.Kill();
        } else {
            juego.Send("quit");
            EXPECT_EQ(juego.Finish(), 0) << juego.Log();
        }
    }
    // Stopped in the middle: the player's bubble is kept, the contact's is not written yet.
    ASSERT_EQ(Consulta("SELECT group_concat(tipo, '') FROM (SELECT tipo FROM Witzapp WHERE "
                       "chat = 'Alex' AND id > 345 ORDER BY id)"),
              1);

    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoWitzapp\nwait 0.5\n"
                                 "tap #ChatAlex\nwait 0.2\n"
                                 "visible #AnswerButton\n"
                                 "wait 1.2\nvisible #Escribiendo\n"
                                 "wait 4\nvisible #Escribiendo\nvisible #AnswerButton\n"
                                 "dump #Column\n"
                                 "tap #AnswerButton\nwait 2\ntext #Option1Caption\n"
                                 "tap #Option1\nwait 5\n"
                                 "dump #Column\nprefs\nquit\n");
    ASSERT_GE(run.lines.size(), 5u) << run.transcript();
    EXPECT_EQ(run.lines[0], "false") << "no answering before the due reply";
    EXPECT_EQ(run.lines[1], "true") << "the contact types the due reply";
    EXPECT_EQ(run.lines[2], "false");
    EXPECT_EQ(run.lines[3], "true") << "then the player may answer";

    const std::vector<std::string> antes = Ultimas(run, 0, 2);
    ASSERT_EQ(antes.size(), 2u) << run.transcript();
    EXPECT_EQ(antes[0][0], '>') << run.transcript();
    EXPECT_EQ(antes[1][0], '<') << "the reply to the first step, after it\n" << run.transcript();

    const size_t opcion = Volcado(run, 0) + 1;
    const auto fin =
        std::find_if(run.lines.begin() + static_cast<long>(opcion), run.lines.end(),
                     [](const std::string& l) { return l.rfind("</object>", 0) == 0; });
    ASSERT_NE(fin, run.lines.end()) << run.transcript();
    const std::string segundaOpcion = *(fin + 1);

    // The second step gets the second reply: nothing came one step late.
    const std::vector<std::string> despues = Ultimas(run, 1, 4);
    ASSERT_EQ(despues.size(), 4u) << run.transcript();
    EXPECT_EQ(despues[0], antes[0]);
    EXPECT_EQ(despues[1], antes[1]);
    EXPECT_EQ(despues[2], ">" + segundaOpcion);
    EXPECT_EQ(despues[3][0], '<');
    EXPECT_NE(despues[3], despues[1]);
    EXPECT_EQ(Preferencia(run, "WZ_ALEX_TU"), "2");
    EXPECT_EQ(Preferencia(run, "WZ_ALEX_OTRO"), "2");
    EXPECT_EQ(Consulta("SELECT group_concat(tipo, '') FROM (SELECT tipo FROM Witzapp WHERE "
                       "chat = 'Alex' AND id > 345 ORDER BY id)"),
              1010);
}

INSTANTIATE_TEST_SUITE_P(Cases, InterruptedExchange, ::testing::ValuesIn(kParadas),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zvtest
