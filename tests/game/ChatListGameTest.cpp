// The chat list through the game: last messages, the six chats that move to the top with their
// unread marks when mobile data is switched on, read marks after opening, and the same after a
// relaunch.
#include <gtest/gtest.h>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

using Lista = std::vector<std::string>;

// The designed order, and the order once the six chats that get news have moved up (each to
// the top in turn, so the last of them in the designed order comes first).
const Lista kDisenada = {"Julia", "Papa",   "Daniel", "Alex",  "Angel", "Grupo",
                         "David", "Brenda", "Laura",  "Oscar", "Diana", "Jesus"};
const Lista kConNoticias = {"Diana", "Oscar", "Angel", "Daniel", "Papa",  "Julia",
                            "Alex",  "Grupo", "David", "Brenda", "Laura", "Jesus"};

class ChatListGameTest : public PhoneFixture {
  protected:
    // Where the answer to the first of a block of commands starts.
    static size_t Linea(const GameRun& _run, const std::string& _empieza) {
        for (size_t i = 0; i < _run.lines.size(); ++i)
            if (_run.lines[i].rfind(_empieza, 0) == 0) return i;
        return _run.lines.size();
    }
};

TEST_F(ChatListGameTest, BeforeMobileDataEachChatShowsItsLastMessageAndNoMark) {
    YaPresentado();
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoWitzapp\nwait 0.5\n"
                                 "text #LastJulia\ntext #LastAlex\ntext #NameGrupo\n"
                                 "visible #UnreadJulia\nvisible #UnreadDiana\n"
                                 "dump #Rows\n"
                                 "tap #ChatJulia\nwait 0.5\nvisible #AnswerButton\nquit\n");
    ASSERT_GE(run.lines.size(), 5u) << run.transcript();
    // More than five pieces: cut at 25 letters; five or fewer: whole.
    EXPECT_EQ(run.lines[0], "Hugo, por favor, nada de ...");
    EXPECT_EQ(run.lines[1], "Me dejas intrigado. Pásalo bien.");
    EXPECT_EQ(run.lines[2], "Buenos tiempos ");  // the icon after the name is no letter
    EXPECT_EQ(run.lines[3], "false");
    EXPECT_EQ(run.lines[4], "false");
    EXPECT_EQ(OrdenLista(run), kDisenada);
    EXPECT_EQ(run.lines.back(), "false") << "no answer button before mobile data";
}

// The chats below the fold are reached as a player would: swiping the list up.
TEST_F(ChatListGameTest, SwipingTheListUpReachesTheLastChats) {
    YaPresentado();
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoWitzapp\nwait 0.5\n"
                                 "tap #ChatJesus\nwait 0.5\nvisible #ChatTitle\n"
                                 "drag #ChatJulia 0 900\nwait 0.5\n"
                                 "tap #ChatJesus\nwait 0.5\ntext #ChatTitle\nquit\n");
    ASSERT_EQ(run.lines.size(), 2u) << run.transcript();
    EXPECT_EQ(run.lines[0], "false") << "below the fold the finger misses the hidden chat";
    EXPECT_EQ(run.lines[1], "Jesús");
}

// On desktop the mouse wheel does what the swipe does; turned back, it brings the top back.
TEST_F(ChatListGameTest, TheMouseWheelScrollsTheListDownAndBackUp) {
    YaPresentado();
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoWitzapp\nwait 0.5\n"
                                 "wheel #ChatJulia 6\nwait 0.5\n"
                                 "tap #ChatJesus\nwait 0.5\ntext #ChatTitle\n"
                                 "tap #WitzappBack\nwait 0.5\n"
                                 "wheel #ChatJesus -20\nwait 0.5\n"
                                 "tap #ChatJulia\nwait 0.5\ntext #ChatTitle\nquit\n");
    ASSERT_EQ(run.lines.size(), 2u) << run.transcript();
    EXPECT_EQ(run.lines[0], "Jesús");
    EXPECT_EQ(run.lines[1], "Julia");
}

TEST_F(ChatListGameTest, MobileDataMovesSixChatsUpMarkedAndReadMarksSurviveARelaunch) {
    YaPresentado();
    Guardar({{"ZV2_MAPAS", 1}});
    GameRun primera = JugarSinFallos(
        std::string(kAbrir) + kDatosMoviles +
        "tap #IconoWitzapp\nwait 0.5\n"
        "text #AlertView\n"
        "tap =ACEPTAR\nwait 0.5\n"
        "dump #Rows\n"
        "visible #UnreadDiana\nvisible #UnreadJulia\nvisible #UnreadAlex\n"
        "text #LastJulia\n"
        "tap #ChatJulia\nwait 0.5\nvisible #AnswerButton\ntap #WitzappBack\nwait 0.5\n"
        "tap #ChatDiana\nwait 0.5\ntap #WitzappBack\nwait 0.5\n"
        "visible #UnreadDiana\nvisible #UnreadJulia\nvisible #UnreadOscar\n"
        "dump #Rows\nquit\n");
    ASSERT_FALSE(primera.lines.empty()) << primera.transcript();
    EXPECT_EQ(primera.lines[0], "AVISO");
    const size_t lista = Linea(primera, "<object name=\"Rows\"");
    EXPECT_EQ(OrdenLista(primera, lista), kConNoticias);
    const size_t marcas = Linea(primera, "true");
    ASSERT_LT(marcas + 3, primera.lines.size()) << primera.transcript();
    EXPECT_EQ(primera.lines[marcas], "true");       // Diana
    EXPECT_EQ(primera.lines[marcas + 1], "true");   // Julia
    EXPECT_EQ(primera.lines[marcas + 2], "false");  // Alex gets no news
    EXPECT_EQ(primera.lines[marcas + 3], "Contesta, aunque sea con ...");
    EXPECT_EQ(primera.lines[marcas + 4], "true");   // the answer button in the final phase
    EXPECT_EQ(primera.lines[marcas + 5], "false");  // Diana read
    EXPECT_EQ(primera.lines[marcas + 6], "false");  // Julia read
    EXPECT_EQ(primera.lines[marcas + 7], "true");   // Oscar not yet
    // Opening moves nothing: the order stays until the next launch rebuilds it.
    EXPECT_EQ(OrdenLista(primera, marcas + 8), kConNoticias);

    GameRun segunda = JugarSinFallos(std::string(kAbrir) +
                                     "tap #IconoWitzapp\nwait 0.5\n"
                                     "visible #AlertView\n"
                                     "visible #UnreadDiana\nvisible #UnreadJulia\n"
                                     "visible #UnreadOscar\nvisible #UnreadPapa\n"
                                     "visible #UnreadAlex\n"
                                     "dump #Rows\n"
                                     "tap #ChatAlex\nwait 0.5\nvisible #AnswerButton\nquit\n");
    ASSERT_GE(segunda.lines.size(), 7u) << segunda.transcript();
    EXPECT_EQ(segunda.lines[0], "false") << "the final notice is shown once";
    EXPECT_EQ(segunda.lines[1], "false");
    EXPECT_EQ(segunda.lines[2], "false");
    EXPECT_EQ(segunda.lines[3], "true");
    EXPECT_EQ(segunda.lines[4], "true");
    EXPECT_EQ(segunda.lines[5], "false");
    EXPECT_EQ(OrdenLista(segunda, 6), kConNoticias);
    EXPECT_EQ(segunda.lines.back(), "true") << "the answer area is offered at once";
}

// While the player reads the list, the conversation's own pictures (its background, the
// bubbles' panels) are made ready: the first chat opened does not decode them in its frame.
TEST_F(ChatListGameTest, TheConversationsPicturesAreReadyWhileTheListIsRead) {
    YaPresentado();
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "memory pictures\nmemory home\n"
                                 "tap #IconoWitzapp\nwait 0.5\nmemory pictures\nquit\n");
    size_t list = 0;
    while (list < run.lines.size() && run.lines[list].rfind("memory home ", 0) != 0)
        ++list;
    ASSERT_LT(list, run.lines.size()) << run.transcript();
    auto held = [&](const std::string& picture, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            if (run.lines[i].rfind("picture " + picture + " ", 0) == 0) return true;
        return false;
    };
    for (const char* picture : {"images/ui/chat_background.png", "images/ui/bubble_received.png",
                                "images/ui/bubble_sent.png"}) {
        EXPECT_FALSE(held(picture, 0, list)) << picture << " is not held on the home screen";
        EXPECT_TRUE(held(picture, list + 1, run.lines.size())) << picture << run.transcript();
    }
}

}  // namespace
}  // namespace zvtest
