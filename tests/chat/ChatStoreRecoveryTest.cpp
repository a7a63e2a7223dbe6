// A player's copy of the history that is no history any more, a missing package, a folder
// that cannot hold the copy: the chats go on, or say clearly why they cannot.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#include "tests/chat/ChatStoreFixture.h"

namespace zv::test {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DamagedCopy {
    const char* name;
    // The bytes of the damaged copy, made from the packaged history's bytes.
    std::string (*make)(const std::string& package);
};

const DamagedCopy kDamaged[] = {
    {"CutInsideTheHeader", [](const std::string& p) { return p.substr(0, 60); }},
    {"CutInHalf", [](const std::string& p) { return p.substr(0, p.size() / 2); }},
    {"CutByOnePage", [](const std::string& p) { return p.substr(0, p.size() - 4096); }},
    {"RandomBytes",
     [](const std::string&) {
         std::mt19937 random(7);
         std::string bytes(8192, '\0');
         for (char& b : bytes)
             b = static_cast<char>(random() & 0xff);
         return bytes;
     }},
    {"Empty", [](const std::string&) { return std::string(); }},
};

class DamagedPrivateCopy : public ChatStoreFixture,
                           public ::testing::WithParamInterface<DamagedCopy> {};

TEST_P(DamagedPrivateCopy, IsKeptAsideAndReplacedByThePackage) {
    const std::string bad = GetParam().make(ReadFile(package_.file("zv2.db")));
    storage_.write("zv2.db", bad);

    auto run = StartGame();
    ASSERT_TRUE(run->bbdd->Disponible());
    EXPECT_EQ(run->bbdd->MensajeError(1), "");
    EXPECT_EQ(Ids().size(), 345u);
    EXPECT_EQ(Ids("visible = 0"), kHiddenIds);
    EXPECT_TRUE(LogMentions("is damaged"));
    EXPECT_EQ(LogCount("Database written"), 1);

    const std::vector<std::string> aside = StorageFiles("zv2.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(storage_.file(aside[0])), bad);

    // The fresh copy is a full one: play goes on and is kept.
    ASSERT_TRUE(run->bbdd->InsertarLinea("sigo aquí", "still here", "Laura", 1));
    EXPECT_EQ(Ids("id > 345"), std::vector<int>{346});
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPrivateCopy, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

using ChatStoreRecovery = ChatStoreFixture;

TEST_F(ChatStoreRecovery, ADatabaseWithoutTheChatTableIsReplaced) {
    {
        SQLite::Database other(PrivateCopy(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec("CREATE TABLE Something (x INTEGER)");
    }
    auto run = StartGame();
    ASSERT_TRUE(run->bbdd->Disponible());
    EXPECT_EQ(Ids().size(), 345u);
    EXPECT_EQ(StorageFiles("zv2.db.corrupt-").size(), 1u);
}

TEST_F(ChatStoreRecovery, ALeftoverLogOfAMissingCopyIsNotReplayed) {
    // A write-ahead log whose database is gone belongs to nothing: it must not be laid over
    // the fresh copy.
    storage_.write("zv2.db-wal", std::string(4096, 'x'));
    auto run = StartGame();
    ASSERT_TRUE(run->bbdd->Disponible());
    EXPECT_EQ(Ids().size(), 345u);
    EXPECT_EQ(StorageFiles("zv2.db.corrupt-").size(), 1u);
}

TEST_F(ChatStoreRecovery, MissingPackageGivesAMessageToShow) {
    RemovePackage();
    auto run = StartGame();
    EXPECT_FALSE(run->bbdd->Disponible());
    EXPECT_EQ(run->bbdd->MensajeError(0), DB_Connection::HISTORIAL_NO_DISPONIBLE[0]);
    EXPECT_EQ(run->bbdd->MensajeError(1), DB_Connection::HISTORIAL_NO_DISPONIBLE[1]);
    EXPECT_TRUE(run->bbdd->ObtenerChat("Julia", 0).empty());
    EXPECT_TRUE(run->bbdd->ObtenerUltimoMensaje("Julia").empty());
    EXPECT_FALSE(run->bbdd->InsertarLinea("a", "b", "Julia", 1));
    EXPECT_FALSE(run->bbdd->PonerMensajesVisibles());
    EXPECT_TRUE(LogMentions("zv2.db is missing"));
    EXPECT_FALSE(std::filesystem::exists(PrivateCopy()));

    // Nothing is left behind that would stop the next start once the package is back.
    run.reset();
    InstallPackage();
    auto next = StartGame();
    EXPECT_TRUE(next->bbdd->Disponible());
    EXPECT_EQ(Ids().size(), 345u);
}

TEST_F(ChatStoreRecovery, AFolderThatCannotHoldTheCopyStillPlaysInMemory) {
    // A folder where the copy's name is taken by something that is not a file: the copy
    // cannot be written, whoever runs the test.
    std::filesystem::create_directory(PrivateCopy());
    auto run = StartGame();
    ASSERT_TRUE(run->bbdd->Disponible());
    EXPECT_EQ(run->bbdd->MensajeError(0), DB_Connection::HISTORIAL_SIN_GUARDAR[0]);
    EXPECT_FALSE(run->bbdd->dataService->Persistente());
    EXPECT_FALSE(run->bbdd->ObtenerChat("Julia", 0).empty());
    ASSERT_TRUE(run->bbdd->InsertarLinea("en memoria", "in memory", "Julia", 1));
    EXPECT_EQ(run->bbdd->ObtenerUltimoMensaje("Julia").at(0).mensaje_es, "en memoria");
    EXPECT_TRUE(LogMentions("kept only until the game closes"));
}

// A damaged page loses the rows it held, not the player's game: every row that can still be
// read is kept in a fresh copy of the package, which brings back the rows it lost.
TEST_F(ChatStoreRecovery, ADamagedPageKeepsEveryRowThatCanBeRead) {
    prefs_->setInt("ZV2_Toggle", 1);
    {
        auto run = StartGame();
        ASSERT_TRUE(run->bbdd->PonerMensajesVisibles());
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(run->bbdd->InsertarLinea("dicho " + std::to_string(i),
                                                 "said " + std::to_string(i), "Alex", i % 2));
    }
    {
        SQLite::Database db(PrivateCopy(), SQLite::OPEN_READWRITE);
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    std::string bytes = ReadFile(PrivateCopy());
    ASSERT_GT(bytes.size(), 6u * 4096);
    // A page in the middle of the packaged rows, zeroed.
    std::fill(bytes.begin() + 4 * 4096, bytes.begin() + 5 * 4096, '\0');
    storage_.write("zv2.db", bytes);

    auto run = StartGame();
    ASSERT_TRUE(run->bbdd->Disponible());
    EXPECT_EQ(run->bbdd->dataService->Reparacion(),
              CopiaBaseDatos::Resultado::Reparacion::Reparada);
    EXPECT_EQ(Ids("id > 345"), (std::vector<int>{346, 347, 348, 349}));
    EXPECT_EQ(Ids("id <= 345").size(), 345u);
    EXPECT_EQ(Ids("visible = 0"), std::vector<int>{}) << "mobile data is on";
    const std::vector<Witzapp> alex = run->bbdd->ObtenerChat("Alex", 0);
    ASSERT_FALSE(alex.empty());
    EXPECT_EQ(alex.back().mensaje_en, "said 3");
    std::vector<std::string> aside = StorageFiles("zv2.db.corrupt-");
    std::erase_if(aside,
                  [](const std::string& n) { return n.ends_with("-wal") || n.ends_with("-shm"); });
    EXPECT_EQ(aside.size(), 1u) << "the damaged copy is kept, with its log";
    // Play goes on after the kept rows.
    ASSERT_TRUE(run->bbdd->InsertarLinea("sigo", "go on", "Alex", 1));
    EXPECT_EQ(Ids("id > 345").back(), 350);
}

// A broken package is the installed game's fault: its copy holds nothing of the player's, so
// no start sets another one aside.
TEST_F(ChatStoreRecovery, ABrokenPackageIsNeverSetAside) {
    package_.write("zv2.db", std::string(4096, '\x5a'));
    for (int start = 0; start < 3; ++start) {
        auto run = StartGame();
        EXPECT_FALSE(run->bbdd->Disponible());
        EXPECT_EQ(run->bbdd->MensajeError(0), DB_Connection::HISTORIAL_NO_DISPONIBLE[0]);
    }
    EXPECT_EQ(StorageFiles("zv2.db").size(), 0u) << "no copy, nothing set aside";
}

TEST_F(ChatStoreRecovery, ABrokenPackageLeavesNoCopyBehind) {
    storage_.write("zv2.db", "not a database at all, but long enough to look like one......");
    package_.write("zv2.db", std::string(4096, '\x5a'));
    auto run = StartGame();
    EXPECT_FALSE(run->bbdd->Disponible());
    EXPECT_NE(run->bbdd->MensajeError(1), "");
    EXPECT_FALSE(std::filesystem::exists(PrivateCopy()));
    EXPECT_EQ(StorageFiles("zv2.db.corrupt-").size(), 1u);  // the player's own file, kept
}

}  // namespace
}  // namespace zv::test
