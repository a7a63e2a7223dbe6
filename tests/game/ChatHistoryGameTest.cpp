// The chat history as the game keeps it: copied from the package on the first start, reused
// afterwards, and replaced (the damaged copy kept aside) when the player's copy is no database.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "shell/AvisoDatosDanados.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

namespace fs = std::filesystem;

// Of these commands only the text one answers, so Julia's last message is the final output line,
// which the tests read with lines.back().
const char* const kVerLista = "tap #IconoWitzapp\nwait 0.5\ntext #LastJulia\nquit\n";

class ChatHistoryGameTest : public PhoneFixture {
  protected:
    void SetUp() override { YaPresentado(); }
    // SQLite's -wal and -shm companions are skipped, so one damaged database counts once even when
    // its side files were moved along with it. Directory order is unspecified, so callers should
    // rely on the count alone.
    std::vector<std::string> Apartados() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(datos_))
            if (entry.path().filename().string().rfind("zv2.db.corrupt-", 0) == 0 &&
                !entry.path().filename().string().ends_with("-wal") &&
                !entry.path().filename().string().ends_with("-shm"))
                out.push_back(entry.path().filename().string());
        return out;
    }
};

TEST_F(ChatHistoryGameTest, TheFirstStartCopiesThePackagedHistoryAndLaterStartsKeepIt) {
    GameRun primera = JugarSinFallos(std::string(kAbrir) + kVerLista);
    EXPECT_NE(primera.log.find("Database not in Persistent path"), std::string::npos);
    EXPECT_NE(primera.log.find("Database written"), std::string::npos);
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp"), 345);
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE visible = 0"), 16);

    // A bubble played in between (mobile data is on by then) survives the next start, which
    // copies nothing.
    Guardar({{"ZV2_Toggle", 1}});
    // The new row is the latest of Julia's chat, so it must become the text of her row in the
    // list; the total goes from 345 to 346. A second copy of the package would lose it and bring
    // the count back to 345.
    Ejecutar(
        "INSERT INTO Witzapp (mensaje_es, mensaje_en, chat, tipo, visible) VALUES ('Ya voy.', "
        "'On my way.', 'Julia', 0, 1)");
    GameRun segunda = JugarSinFallos(std::string(kAbrir) + kVerLista);
    EXPECT_EQ(segunda.log.find("Database written"), std::string::npos) << segunda.log;
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp"), 346);
    ASSERT_FALSE(segunda.lines.empty());
    EXPECT_EQ(segunda.lines.back(), "Ya voy.");
}

// One way of damaging the file and the notice expected for it. The function is a plain pointer, so
// the lambdas given to it cannot capture; the notice is held by reference and must outlive the
// test cases.
struct Dano {
    const char* nombre;
    // Bytes of the damaged copy, from the good one.
    std::string (*hacer)(const std::string& buena);
    // What the player is told at the start.
    const zv::LocalizedText& aviso;
};

class DamagedHistoryGameTest : public ChatHistoryGameTest,
                               public ::testing::WithParamInterface<Dano> {};

TEST_P(DamagedHistoryGameTest, IsKeptAsideAndThePackagedOneTakesItsPlace) {
    // A first start is needed to have the packaged copy written to the data folder; only then is
    // there a file to damage.
    JugarSinFallos(std::string(kAbrir) + "quit\n");
    const std::string ruta = datos_ + "/zv2.db";
    std::string buena;
    {
        std::ifstream in(ruta, std::ios::binary);
        buena.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Guards against an empty or missing file: with at least 4097 bytes, the truncated case still
    // keeps 1365 of them.
    ASSERT_GT(buena.size(), 4096u);
    {
        // The block closes the stream, so the damaged bytes are on disk before the game opens the
        // file.
        std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
        out << GetParam().hacer(buena);
    }
    GameRun run = JugarSinFallos(
        "waitscene 1\nframes 2\ntext Movil/Alertas/AlertView/Mensaje\ntap =ACEPTAR\nwait 0.5\n" +
        std::string(kAbrir) + kVerLista);
    ASSERT_EQ(run.lines.size(), 2u) << run.transcript();
    EXPECT_EQ(run.lines.front(), GetParam().aviso[0]);
    EXPECT_EQ(run.lines.back(), "Hugo, por favor, nada de ...") << "the chats go on";
    EXPECT_NE(run.log.find("is damaged"), std::string::npos) << run.log;
    EXPECT_EQ(Apartados().size(), 1u);
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp"), 345);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedHistoryGameTest,
                         ::testing::Values(Dano{"truncated",
                                                [](const std::string& b) {
                                                    // The first third stays intact, including SQLite's
                                                    // header at the very start of the file.
                                                    return b.substr(0, b.size() / 3);
                                                },
                                                zv::AvisoDatosDanados::DATOS_REPARADOS},
                                           Dano{"random_bytes",
                                                [](const std::string& b) {
                                                    // The fixed seed gives the same bytes on every run.
                                                    // The length stays that of the good copy, so only
                                                    // the content differs.
                                                    std::mt19937 azar(11);
                                                    std::string r(b.size(), '\0');
                                                    for (char& c : r)
                                                        c = static_cast<char>(azar() & 0xff);
                                                    return r;
                                                },
                                                zv::AvisoDatosDanados::DATOS_PERDIDOS}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A damaged page of the player's history: the messages exchanged in play are kept, the player
// is told once, and the chat goes on from them.
TEST_F(ChatHistoryGameTest, ADamagedPageKeepsTheMessagesPlayed) {
    Guardar({{"ZV2_MAPAS", 1}});
    GameRun jugada = JugarSinFallos(FaseFinal() +
                                    "tap #ChatAlex\nwait 0.5\n"
                                    "tap #AnswerButton\nwait 2\ntap #Option1\nwait 5\n"
                                    "dump #Column\nquit\n");
    const std::vector<std::string> antes = BurbujasConLado(jugada, Volcado(jugada, 0));
    ASSERT_GE(antes.size(), 2u) << jugada.transcript();
    // Recent messages may still sit in the write-ahead log, and SQLite would read a page from
    // there rather than from the main file. Emptying the log into the database first makes the
    // damage below count.
    Ejecutar("PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string ruta = datos_ + "/zv2.db";
    std::string bytes;
    {
        std::ifstream in(ruta, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 6u * 4096);
    // Blanks the fifth block of 4096 bytes, 16384 to 20479. The first block, with the header, is
    // untouched, and the size check above keeps the range inside the file.
    std::fill(bytes.begin() + 4 * 4096, bytes.begin() + 5 * 4096, '\0');
    // The temporary stream is closed at the end of this statement, before the next start reads the
    // file.
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;

    GameRun run = JugarSinFallos(
        "waitscene 1\nframes 2\nvisible #AlertView\n"
        "text Movil/Alertas/AlertView/Mensaje\n"
        "tap =ACEPTAR\nwait 0.5\n" +
        std::string(kAbrir) +
        "tap #IconoWitzapp\nwait 0.5\ntap #ChatAlex\nwait 0.5\n"
        "dump #Column\nvisible #AnswerButton\nquit\n");
    ASSERT_GE(run.lines.size(), 2u) << run.transcript();
    EXPECT_EQ(run.lines[0], "true");
    EXPECT_EQ(run.lines[1], zv::AvisoDatosDanados::DATOS_REPARADOS[0]);
    const std::vector<std::string> despues = BurbujasConLado(run, Volcado(run, 0));
    ASSERT_GE(despues.size(), 2u) << run.transcript();
    // Only the last two bubbles, the player's message and the reply, are compared: older history
    // may differ after the repair.
    EXPECT_EQ(std::vector<std::string>(despues.end() - 2, despues.end()),
              std::vector<std::string>(antes.end() - 2, antes.end()))
        << "the exchange played before the damage";
    EXPECT_EQ(run.lines.back(), "true") << "the next step can be answered";
    EXPECT_EQ(Apartados().size(), 1u);
}

}  // namespace
}  // namespace zvtest
