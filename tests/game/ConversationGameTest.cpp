// A conversation through the game: the two replies, the contact typing and answering, every
// bubble stored and every step saved, the committed chats and the end of a used-up script.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/game/Patron.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

// Alex's script, first step, and the start of its second (content/data/chats/Alex.xml).
const char* const kAlexPaso1 =
    "Alex, no soy Hugo: he encontrado su móvil. ¿Fue Hugo ayer a la charla de Diana?";
const char* const kAlexRespuesta1 =
    "Sí, al fondo del salón. Al final se acercó a hablar un momento con ella y se fue. ¿Por "
    "qué?";
const char* const kAlexPaso2 = "Creo que Hugo quiere hacer daño a alguien. Ten cuidado tú también.";

// In a chat: the answer button, the options sliding in, the first option, the whole exchange.
const char* const kContestar = "tap #AnswerButton\nwait 2\ntap #Option1\nwait 5\n";

class ConversationGameTest : public PhoneFixture {
  protected:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // The rectangles of a `dump` answer starting at line `_desde`: the object, its children,
    // and their children (for `dump #Conversation`: the view, the column, each bubble).
    static std::vector<Rect> Rectangulos(const GameRun& _run, size_t _desde) {
        static const Patron objeto(
            R"re(^( *)<object name="[^"]*" rect="(-?\d+) (-?\d+) (\d+) (\d+)")re");
        std::vector<Rect> out;
        size_t raiz = 0;
        for (size_t i = _desde; i < _run.lines.size(); ++i) {
            if (_run.lines[i].find("</object>") != std::string::npos) continue;
            const auto m = objeto.Buscar(_run.lines[i]);
            if (!m) break;
            const size_t sangria = (*m)[1].size();
            if (i == _desde) raiz = sangria;
            if (sangria <= raiz && i > _desde) break;
            if (sangria > raiz + 4) continue;
            out.push_back(
                {std::stoi((*m)[2]), std::stoi((*m)[3]), std::stoi((*m)[4]), std::stoi((*m)[5])});
        }
        return out;
    }
    void SetUp() override {
        YaPresentado();
        Guardar({{"ZV2_MAPAS", 1}});
    }
    std::string Preferencia(const GameRun& _run, const std::string& _key) {
        for (const std::string& line : _run.lines)
            if (line.rfind(_key + "=", 0) == 0) return line.substr(_key.size() + 1);
        return "(absent)";
    }
};

TEST_F(ConversationGameTest, AnExchangeIsStoredAndASecondTapDuringItDoesNothing) {
    GameRun run = JugarSinFallos(FaseFinal() +
                                 "tap #ChatAlex\nwait 0.5\n"
                                 "tap #AnswerButton\nwait 2\n"
                                 "text #Option1Caption\n"
                                 "tap #Option1\n"
                                 "tap #Option1\n"
                                 "visible #AnswerButton\n"
                                 "wait 1.5\nvisible #Escribiendo\n"
                                 "wait 4\nvisible #Escribiendo\nvisible #AnswerButton\n"
                                 "tap #WitzappBack\nwait 0.5\nvisible #ChatList\n"
                                 "prefs\n"
                                 "tap #ChatAlex\nwait 0.5\ndump #Column\nquit\n");
    ASSERT_GE(run.lines.size(), 8u) << run.transcript();
    EXPECT_EQ(run.lines[0], kAlexPaso1);
    EXPECT_EQ(run.lines[1], "false") << "no answer button while the exchange runs";
    EXPECT_EQ(run.lines[2], "true") << "the contact is typing";
    EXPECT_EQ(run.lines[3], "false");
    EXPECT_EQ(run.lines[4], "true");
    // Alex's chat commits to nothing: back leaves it.
    EXPECT_EQ(run.lines[5], "true");
    // One step each, though the option was tapped twice.
    EXPECT_EQ(Preferencia(run, "WZ_ALEX_TU"), "1");
    EXPECT_EQ(Preferencia(run, "WZ_ALEX_OTRO"), "1");
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE id > 345"), 2);
    EXPECT_EQ(Consulta("SELECT tipo FROM Witzapp WHERE id = (SELECT MIN(id) FROM Witzapp WHERE "
                       "id > 345 AND chat = 'Alex')"),
              1);
    EXPECT_EQ(Consulta("SELECT tipo FROM Witzapp WHERE id = (SELECT MAX(id) FROM Witzapp WHERE "
                       "chat = 'Alex')"),
              0);
    // Reopened, the chat shows the new bubbles after its history.
    std::vector<std::string> burbujas = Burbujas(run);
    ASSERT_GE(burbujas.size(), 2u) << run.transcript();
    EXPECT_EQ(burbujas[burbujas.size() - 2], kAlexPaso1);
    EXPECT_EQ(burbujas.back(), kAlexRespuesta1);
}

TEST_F(ConversationGameTest, ARelaunchGoesOnWhereItStoppedAndAUsedUpScriptEndsTheGame) {
    JugarSinFallos(FaseFinal() + "tap #ChatAlex\nwait 0.5\n" + kContestar + "quit\n");
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoWitzapp\nwait 0.5\n"
                                 "tap #ChatAlex\nwait 0.5\n"
                                 "dump #Column\n"
                                 "tap #AnswerButton\nwait 2\ntext #Option1Caption\n"
                                 "tap #Option1\nwait 5\n"
                                 "visible #EndGame\n"
                                 "tap #AnswerButton\nwait 0.5\n"
                                 "visible #EndGame\nprefs\nquit\n");
    std::vector<std::string> burbujas = Burbujas(run);
    ASSERT_GE(burbujas.size(), 2u) << run.transcript();
    EXPECT_EQ(burbujas[burbujas.size() - 2], kAlexPaso1);
    EXPECT_EQ(burbujas.back(), kAlexRespuesta1);
    const auto paso2 = std::find(run.lines.begin(), run.lines.end(), kAlexPaso2);
    ASSERT_NE(paso2, run.lines.end()) << run.transcript();
    ASSERT_LT(paso2 + 2, run.lines.end());
    EXPECT_EQ(*(paso2 + 1), "false") << "a step left: no ending yet";
    EXPECT_EQ(*(paso2 + 2), "true") << "the next tap of a used-up script ends the game";
    EXPECT_EQ(Preferencia(run, "ZV_USER"), "\"alex\"");
    EXPECT_EQ(Preferencia(run, "QT_GAMES_ZV2"), "1");
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE id > 345 AND chat = 'Alex'"), 4);
}

TEST_F(ConversationGameTest, AWarningKeepsThePlayerInTheChatUntilTheEndingIsRetried) {
    GameRun run =
        JugarSinFallos(FaseFinal() + "tap #ChatJulia\nwait 0.5\n" + kContestar +
                       "tap #WitzappBack\nwait 0.5\nvisible #ChatView\n" + kContestar + kContestar +
                       "tap #AnswerButton\nwait 6.5\n"
                       "visible #PanelFinalMalo\n"
                       "tap #TryAgain\nwait 0.5\ntap =ACEPTAR\nwait 0.5\n"
                       "visible #EndGame\nvisible #ChatView\n"
                       "tap #WitzappBack\nwait 0.5\nvisible #ChatList\n"
                       "prefs\nquit\n");
    ASSERT_GE(run.lines.size(), 5u) << run.transcript();
    EXPECT_EQ(run.lines[0], "true") << "back does nothing after warning Julia";
    EXPECT_EQ(run.lines[1], "true") << "three steps, then the ending";
    EXPECT_EQ(run.lines[2], "false");
    EXPECT_EQ(run.lines[3], "true") << "back in the chat after trying again";
    EXPECT_EQ(run.lines[4], "true") << "and free to leave it";
    EXPECT_EQ(Preferencia(run, "QT_GAMES_ZV2"), "(absent)");
    EXPECT_EQ(Preferencia(run, "ZV_USER"), "\"julia\"");
}

// A thumb lands anywhere on a conversation: between two bubbles it scrolls the history as well
// as on one.
TEST_F(ConversationGameTest, ASwipeBetweenTwoBubblesScrollsTheConversation) {
    const std::string abrir = std::string(kAbrir) +
                              "tap #IconoWitzapp\nwait 0.5\ntap #ChatJulia\nwait 1\n"
                              "dump #Conversation\n";
    GameRun antes = JugarSinFallos(abrir + "quit\n");
    const std::vector<Rect> r = Rectangulos(antes, 0);
    ASSERT_GE(r.size(), 4u) << antes.transcript();
    const Rect vista = r[0], columna = r[1];
    ASSERT_GT(columna.h, vista.h) << "the history overflows the view";
    // The gap between the last two bubbles wholly in view: no bubble is under the finger there.
    double hueco = -1;
    for (size_t i = r.size() - 1; i > 2 && hueco < 0; --i)
        if (r[i - 1].y >= vista.y && r[i].y + r[i].h <= vista.y + vista.h &&
            r[i].y > r[i - 1].y + r[i - 1].h)
            hueco = (r[i - 1].y + r[i - 1].h + r[i].y) / 2.0;
    ASSERT_GT(hueco, 0) << antes.transcript();
    // The game's offscreen screen is 1080 x 1920 pixels.
    std::ostringstream swipe;
    swipe << "dragat 0.5 " << hueco / 1919 << " 0 -600\nwait 0.5\ndump #Conversation\n";
    GameRun despues = JugarSinFallos(abrir + swipe.str() + "quit\n");
    const std::vector<Rect> movida = Rectangulos(despues, Volcado(despues, 1) - 1);
    ASSERT_GE(movida.size(), 2u) << despues.transcript();
    EXPECT_GT(movida[1].y, columna.y) << "the column moved down, showing earlier messages";
}

// Back in the list, the row of the chat just answered shows what was said last in it.
TEST_F(ConversationGameTest, TheListShowsTheLastMessageOfTheChatJustAnswered) {
    GameRun run =
        JugarSinFallos(FaseFinal() + "text #LastAlex\n" + "tap #ChatAlex\nwait 0.5\n" + kContestar +
                       "dump #Column\ntap #WitzappBack\nwait 0.5\n"
                       "text #LastAlex\nquit\n");
    ASSERT_GE(run.lines.size(), 3u) << run.transcript();
    const std::vector<std::string> burbujas = BurbujasConLado(run, Volcado(run, 0));
    ASSERT_FALSE(burbujas.empty()) << run.transcript();
    ASSERT_EQ(burbujas.back()[0], '<') << "the contact answered last";
    const std::string antes = run.lines.front();
    const std::string despues = run.lines.back();
    EXPECT_NE(despues, antes);
    EXPECT_TRUE(EtiquetaDe(despues, burbujas.back().substr(1)))
        << despues << " | " << burbujas.back();
}

}  // namespace
}  // namespace zvtest
