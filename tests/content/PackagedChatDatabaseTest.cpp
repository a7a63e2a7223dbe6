// The zv2.db this build packages, read back with SQLite as the game will read it.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zv::test {
namespace {

// ZV_CONTENT_DIR is a string literal, so the compiler joins the two into one path.
const std::filesystem::path kDatabase = ZV_CONTENT_DIR "/zv2.db";

// Opens the packaged database anew for each test, or skips the test when the build has not written
// one.
class PackagedChatDatabase : public ::testing::Test {
  protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and gtest then leaves out the test body, so db() is never
        // reached with db_ empty.
        if (!std::filesystem::exists(kDatabase))
            GTEST_SKIP() << "no chat history written yet: " << kDatabase;
        // Read-only, so no test can alter the file the build packages. Tests that write work on a
        // copy.
        db_.emplace(kDatabase.string(), SQLite::OPEN_READONLY);
    }
    SQLite::Database& db() { return *db_; }

  private:
    // Optional because the database is opened in SetUp, after the check that the file exists, and
    // not when the fixture is constructed.
    std::optional<SQLite::Database> db_;
};

TEST_F(PackagedChatDatabase, HoldsRowsOneTo345EachOnce) {
    SQLite::Statement ids(db(), "SELECT id FROM Witzapp ORDER BY id");
    int expected = 1;
    while (ids.executeStep()) {
        // With the ids in order, the first gap or repeat stops the test: after 1 and 2, both a 4
        // and a second 2 differ from the expected 3.
        ASSERT_EQ(ids.getColumn(0).getInt(), expected);
        ++expected;
    }
    // `expected` is one ahead of the last id read, so 345 rows leave it at 346. An empty table
    // gives 0 and fails here.
    EXPECT_EQ(expected - 1, 345);
}

TEST_F(PackagedChatDatabase, HidesExactlyTheSixteenMobileDataRows) {
    std::vector<int> hidden;
    SQLite::Statement rows(db(), "SELECT id FROM Witzapp WHERE visible = 0 ORDER BY id");
    while (rows.executeStep())
        hidden.push_back(rows.getColumn(0).getInt());
    // The nine rows 35 to 43 and seven single ones make 16. The restart statement in the last test
    // hides the same ids, so the two lists must change together.
    EXPECT_EQ(hidden, (std::vector<int>{35, 36, 37, 38, 39, 40, 41, 42, 43, 79, 158, 176, 240, 241,
                                        255, 256}));
    // Every other number in `visible` is ruled out, so a row is either hidden or shown.
    EXPECT_EQ(db().execAndGet("SELECT count(*) FROM Witzapp WHERE visible <> 0 AND visible <> 1")
                  .getInt(),
              0);
}

TEST_F(PackagedChatDatabase, HasTheColumnsOfTheWitzappRecord) {
    struct Column {
        std::string name;
        std::string type;
        // table_info gives a column's place in the primary key, counted from 1, and 0 for a column
        // outside it.
        int primaryKey;
    };
    const std::vector<Column> expected{{"id", "INTEGER", 1},      {"mensaje_es", "TEXT", 0},
                                       {"mensaje_en", "TEXT", 0}, {"chat", "TEXT", 0},
                                       {"tipo", "INTEGER", 0},    {"visible", "INTEGER", 0}};
    SQLite::Statement info(db(), "PRAGMA table_info(Witzapp)");
    std::size_t index = 0;
    while (info.executeStep()) {
        // Stops at a surplus column before `expected` is read past its end. The comparison after
        // the loop catches a missing one.
        ASSERT_LT(index, expected.size());
        EXPECT_EQ(info.getColumn("name").getString(), expected[index].name);
        EXPECT_EQ(info.getColumn("type").getString(), expected[index].type);
        EXPECT_EQ(info.getColumn("pk").getInt(), expected[index].primaryKey);
        ++index;
    }
    EXPECT_EQ(index, expected.size());

    // AUTOINCREMENT: the sequence remembers 345, so played rows never reuse a packaged id.
    const std::string sql =
        db().execAndGet("SELECT sql FROM sqlite_master WHERE name = 'Witzapp'").getString();
    EXPECT_NE(sql.find("AUTOINCREMENT"), std::string::npos) << sql;
    // SQLite keeps the highest id handed out in sqlite_sequence. With 345 there, the next inserted
    // row gets 346.
    EXPECT_EQ(db().execAndGet("SELECT seq FROM sqlite_sequence WHERE name = 'Witzapp'").getInt(),
              345);
    EXPECT_EQ(db().execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'table'").getInt(),
              2);  // Witzapp and SQLite's own sqlite_sequence
}

TEST_F(PackagedChatDatabase, EveryRowIsOfAKnownChatAndKind) {
    // The names are compared exactly, so a different case or an accent counts as an unknown chat.
    const std::set<std::string> chats{"Julia", "Papa",   "Daniel", "Alex",  "Angel", "Grupo",
                                      "David", "Brenda", "Laura",  "Oscar", "Diana", "Jesus"};
    SQLite::Statement rows(db(), "SELECT id, chat, tipo, mensaje_es, mensaje_en FROM Witzapp");
    while (rows.executeStep()) {
        const int id = rows.getColumn(0).getInt();
        EXPECT_TRUE(chats.contains(rows.getColumn(1).getString())) << "row " << id;
        EXPECT_GE(rows.getColumn(2).getInt(), 0) << "row " << id;
        EXPECT_LE(rows.getColumn(2).getInt(), 3) << "row " << id;
        EXPECT_FALSE(rows.getColumn(3).getString().empty()) << "row " << id;
        EXPECT_FALSE(rows.getColumn(4).getString().empty()) << "row " << id;
    }
}

// The reveal and the restart statements of the game bring the file through its three states.
TEST_F(PackagedChatDatabase, RevealAndRestartStatementsRestoreThePackagedState) {
    // The statements below write, so they run on a copy in the temp folder. One left by an earlier
    // run is overwritten.
    const std::filesystem::path copy =
        std::filesystem::path(::testing::TempDir()) / "zv2_restart_test.db";
    std::filesystem::copy_file(kDatabase, copy, std::filesystem::copy_options::overwrite_existing);
    {
        // The inner block closes this connection before the copy is removed.
        SQLite::Database played(copy.string(), SQLite::OPEN_READWRITE);
        // The first state change: the 16 hidden rows become visible.
        played.exec("UPDATE main.Witzapp SET visible = 1 WHERE visible = 0");
        EXPECT_EQ(played.execAndGet("SELECT count(*) FROM Witzapp WHERE visible = 0").getInt(), 0);
        played.exec(
            "INSERT INTO Witzapp (mensaje_es, mensaje_en, chat, tipo, visible) "
            "VALUES ('¿Estás bien?', 'Are you OK?', 'Julia', 1, 1)");
        // The first row added in play follows straight on the packaged 345.
        EXPECT_EQ(played.getLastInsertRowid(), 346);

        // Restarting takes two steps: the rows added in play go, then the 16 packaged rows are
        // hidden again. Neither step alone brings the packaged state back.
        played.exec("DELETE FROM main.Witzapp WHERE id > 345");
        played.exec(
            "UPDATE main.Witzapp SET visible = 0 WHERE id in ( 35, "
            "36,37,38,39,40,41,42,43,79,158,176,240,241,255,256)");
        EXPECT_EQ(played.execAndGet("SELECT count(*) FROM Witzapp").getInt(), 345);
        EXPECT_EQ(played.execAndGet("SELECT count(*) FROM Witzapp WHERE visible = 0").getInt(), 16);
        played.exec(
            "INSERT INTO Witzapp (mensaje_es, mensaje_en, chat, tipo, visible) "
            "VALUES ('Hola', 'Hi', 'Julia', 1, 1)");
        // Not 346 again: deleting a row does not lower the AUTOINCREMENT sequence, so an id used
        // before the restart is not given to a new row.
        EXPECT_EQ(played.getLastInsertRowid(), 347);
    }
    std::filesystem::remove(copy);
}

}  // namespace
}  // namespace zv::test
