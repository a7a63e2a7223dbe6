// The chat history through the store the game uses: first and later starts, the reveal, the
// restart, and the chat keys it is asked about.
#include <sys/wait.h>
#include <unistd.h>

#include <numeric>

#include "tests/chat/ChatStoreFixture.h"

namespace zv::test {
namespace {

// The twelve chat keys the tests walk. Where a test adds up the rows of these chats and expects
// 345, a packaged row under a key that is not listed here would make the sum fall short.
const char* const kChats[] = {"Julia", "Papa",   "Daniel", "Alex",  "Angel", "Grupo",
                              "David", "Brenda", "Laura",  "Oscar", "Diana", "Jesus"};

// Gives the ids 1 to last in rising order: OneTo(3) is {1, 2, 3} and OneTo(0) is empty. A negative
// last must not be passed, because the cast to size_t would turn it into a huge length.
std::vector<int> OneTo(int last) {
    std::vector<int> ids(static_cast<std::size_t>(last));
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

using ChatStore = ChatStoreFixture;

TEST_F(ChatStore, FirstStartCopiesThePackagedHistory) {
    // Checked before the start, since afterwards a copy left over from earlier would look the same
    // as one written by this start.
    ASSERT_FALSE(std::filesystem::exists(PrivateCopy()));
    auto run = StartGame();

    ASSERT_TRUE(run->bbdd->Disponible());
    EXPECT_EQ(run->bbdd->MensajeError(0), "");
    EXPECT_EQ(Ids(), OneTo(345));
    EXPECT_EQ(Ids("visible = 0"), kHiddenIds);
    EXPECT_EQ(LogCount("Database not in Persistent path"), 1);
    EXPECT_EQ(LogCount("Database written"), 1);
    EXPECT_EQ(run->bbdd->dataService->dbPathAux, eng::Storage::folder() + "zv2.db");
    EXPECT_EQ(run->bbdd->dataService->filePathAux, run->bbdd->dataService->dbPathAux);

    // A second, read-only connection while the game's own is still open. SQLite records WAL mode
    // in the database file, so a connection that never asked for it reports it too.
    SQLite::Database outside(PrivateCopy(), SQLite::OPEN_READONLY);
    EXPECT_EQ(outside.execAndGet("PRAGMA journal_mode").getString(), "wal");
}

// The toggle is set before the first start because the start with it unset drops played rows and
// hides the held-back ones again, which would undo what this test wants to find kept.
TEST_F(ChatStore, LaterStartsKeepThePlayersCopy) {
    // Messages are played only once mobile data is on.
    prefs_->setInt("ZV2_Toggle", 1);
    {
        // The block ends the first run, so the second StartGame meets the file as a finished game
        // left it.
        auto run = StartGame();
        ASSERT_TRUE(run->bbdd->InsertarLinea("¿Dónde estás?", "Where are you?", "Julia", 1));
        ASSERT_TRUE(run->bbdd->PonerMensajesVisibles());
    }
    // Emptied so that the two zero counts below speak of the second start alone; the first one
    // logged both lines.
    log_.clear();
    auto run = StartGame();
    EXPECT_EQ(LogCount("Database not in Persistent path"), 0);
    EXPECT_EQ(LogCount("Database written"), 0);
    EXPECT_EQ(Ids("visible = 0"), std::vector<int>{});
    const std::vector<Witzapp> julia = run->bbdd->ObtenerChat("Julia", 1);
    ASSERT_FALSE(julia.empty());
    // The packaged rows end at 345, so the first appended one is 346. The last two values are the
    // tipo given to InsertarLinea and visible, which is 1 without being asked for.
    EXPECT_EQ(julia.back(), (Witzapp{346, "¿Dónde estás?", "Where are you?", "Julia", 1, 1}));
}

TEST_F(ChatStore, ChatsShowOnlyVisibleRowsInOrderUntilTheReveal) {
    auto run = StartGame();
    std::size_t shown = 0;
    for (const char* chat : kChats) {
        const std::vector<Witzapp> rows = run->bbdd->ObtenerChat(chat, 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].chat, chat);
            EXPECT_EQ(rows[i].visible, 1) << rows[i].ToString();
            // The first row has no predecessor to compare with. The strict comparison also rules
            // out the same id coming twice.
            if (i > 0) {
                EXPECT_LT(rows[i - 1].id, rows[i].id);
            }
        }
        shown += rows.size();
    }
    // The restart statement further down lists sixteen hidden ids, so the chats together show 345
    // - 16 = 329 rows. A smaller sum would mean that a visible row was lost, a larger one that a
    // row was returned twice.
    EXPECT_EQ(shown, 345u - kHiddenIds.size());

    ASSERT_TRUE(run->bbdd->PonerMensajesVisibles());
    EXPECT_EQ(Ids("visible = 0"), std::vector<int>{});
    shown = 0;
    for (const char* chat : kChats)
        shown += run->bbdd->ObtenerChat(chat, 1).size();
    EXPECT_EQ(shown, 345u);
}

TEST_F(ChatStore, LastMessageIsTheNewestShownRowOfThatChat) {
    auto run = StartGame();
    for (const char* chat : kChats) {
        const std::vector<Witzapp> all = run->bbdd->ObtenerChat(chat, 0);
        const std::vector<Witzapp> last = run->bbdd->ObtenerUltimoMensaje(chat);
        // Asserted rather than expected, as last[0] is read below.
        ASSERT_LE(last.size(), 1u);
        if (all.empty()) {
            EXPECT_TRUE(last.empty()) << chat;
        } else {
            ASSERT_EQ(last.size(), 1u) << chat;
            // ObtenerChat returns rising ids, so its last row is the newest and must equal the
            // single row of the other query in every field.
            EXPECT_EQ(last[0], all.back());
        }
    }
    EXPECT_TRUE(run->bbdd->ObtenerUltimoMensaje("Nadie").empty());
}

TEST_F(ChatStore, ChatKeysWithQuotesAreOnlyData) {
    auto run = StartGame();
    // The first key holds a lone quote, the second would make a pasted-in condition true for each
    // row, and the third would add a delete. With the key bound as a value, none of them matches a
    // chat.
    for (const std::string key : {"O'Brien", "x' OR '1'='1", "'; DELETE FROM Witzapp; --"}) {
        EXPECT_TRUE(run->bbdd->ObtenerUltimoMensaje(key).empty()) << key;
        EXPECT_TRUE(run->bbdd->ObtenerChat(key, 0).empty()) << key;
    }
    // The full count shows that the third key deleted nothing.
    EXPECT_EQ(Ids().size(), 345u);

    // The same for writing: quotes in both texts and in the key must come back unchanged, and the
    // row must be found under that very key.
    ASSERT_TRUE(run->bbdd->InsertarLinea("l'amic", "the friend's", "O'Brien", 0));
    const std::vector<Witzapp> last = run->bbdd->ObtenerUltimoMensaje("O'Brien");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].mensaje_en, "the friend's");
}

TEST_F(ChatStore, RestartStatementsBringBackThePackagedState) {
    // Both statements are pinned word for word because they carry the packaged numbers: 345 as the
    // last packaged id, and the list that must agree with kHiddenIds.
    EXPECT_STREQ(DB_Connection::BORRAR_MENSAJES_JUGADOS, "DELETE FROM main.Witzapp WHERE id > 345");
    EXPECT_STREQ(DB_Connection::OCULTAR_MENSAJES_DATOS,
                 "UPDATE main.Witzapp SET visible = 0 WHERE id in ( 35, "
                 "36,37,38,39,40,41,42,43,79,158,176,240,241,255,256)");

    auto run = StartGame();
    // Moves the history away from its packaged state in both ways, revealed and played, so that
    // each statement has something to undo.
    ASSERT_TRUE(run->bbdd->PonerMensajesVisibles());
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(run->bbdd->InsertarLinea("es", "en", kChats[i], i % 2));
    // Five rows after 345 give 346 to 350. The value is kept because the rows themselves are
    // deleted before it is compared again.
    const int highest = Ids().back();
    ASSERT_EQ(highest, 350);

    ASSERT_TRUE(run->bbdd->EjecutarQuery(DB_Connection::BORRAR_MENSAJES_JUGADOS));
    ASSERT_TRUE(run->bbdd->EjecutarQuery(DB_Connection::OCULTAR_MENSAJES_DATOS));
    EXPECT_EQ(Ids(), OneTo(345));
    EXPECT_EQ(Ids("visible = 0"), kHiddenIds);

    // Ids are never reused, so a bubble kept anywhere from the last game cannot collide.
    ASSERT_TRUE(run->bbdd->InsertarLinea("otra vez", "again", "Diana", 1));
    // The new row must get 351 or more. Numbering from the highest id still present would give
    // 346, which the deleted rows had already used.
    EXPECT_GT(run->bbdd->ObtenerUltimoMensaje("Diana").at(0).id, highest);
}

// The history and the saved progress are written one after the other; at the next start the
// progress decides, so a stop between the two (a kill in the middle of the restart, a history
// replaced after damage) never leaves them apart.
struct Acuerdo {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the other cases.
    const char* name;
    bool datosMoviles;  // "ZV2_Toggle" saved
    bool jugadas;       // rows played in the history
    bool reveladas;     // the held-back rows shown
    // What the next start shows.
    bool quedanJugadas;
    // Ids expected to be hidden after the start; empty when all rows are shown.
    std::vector<int> ocultas;
};

class ChatStoreAgreement : public ChatStoreFixture,
                           public ::testing::WithParamInterface<Acuerdo> {};

// Builds a mismatch by hand: a first start makes the private copy, plain SQL changes the history,
// the preference is set apart from it, and a second start has to settle the two.
TEST_P(ChatStoreAgreement, TheSavedProgressDecidesAtTheStart) {
    // Dropping the game at once closes its store before the file is edited from outside.
    StartGame().reset();
    {
        // The block closes this connection before the next start opens the file.
        SQLite::Database db(PrivateCopy(), SQLite::OPEN_READWRITE);
        // The two rows get ids 346 and 347, which is why the check below expects a size of 2 when
        // they stay.
        if (GetParam().jugadas)
            db.exec(
                "INSERT INTO Witzapp (mensaje_es, mensaje_en, chat, tipo, visible) VALUES "
                "('hola', 'hi', 'Alex', 1, 1), ('qué', 'what', 'Alex', 0, 1)");
        if (GetParam().reveladas) db.exec("UPDATE Witzapp SET visible = 1");
    }
    // With false the key stays unset instead of being stored as 0, as in a game that never reached
    // that point.
    if (GetParam().datosMoviles) prefs_->setInt("ZV2_Toggle", 1);
    auto run = StartGame();
    EXPECT_EQ(Ids("id > 345").size(), GetParam().quedanJugadas ? 2u : 0u);
    EXPECT_EQ(Ids("id <= 345").size(), 345u);
    EXPECT_EQ(Ids("visible = 0"), GetParam().ocultas);
}

// With the toggle off, the start removes played rows and hides the held-back ones, whatever the
// history holds. With it on, played rows stay and the hidden ones are shown, even in a history
// that had started over.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChatStoreAgreement,
    ::testing::Values(
        Acuerdo{"RestartStoppedBeforeItsStatements", false, true, true, false, kHiddenIds},
        Acuerdo{"RestartStoppedBetweenItsStatements", false, false, true, false, kHiddenIds},
        Acuerdo{"DataOnButTheHistoryStartedOver", true, false, false, false, {}},
        Acuerdo{"DataOnAndPlayed", true, true, true, true, {}},
        Acuerdo{"NotYetRevealed", false, false, false, false, kHiddenIds}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatStore, AFailingStatementIsReportedNotThrown) {
    auto run = StartGame();
    // The failure comes back as false here and as an empty list from ObtenerLineas, so an empty
    // result alone does not tell a failed query from one without rows; the log does.
    EXPECT_FALSE(run->bbdd->EjecutarQuery("UPDATE main.NoSuchTable SET x = 1"));
    EXPECT_TRUE(run->bbdd->dataService->ObtenerLineas("SELECT * FROM NoSuchTable").empty());
    EXPECT_TRUE(LogMentions("NoSuchTable"));
    EXPECT_TRUE(run->bbdd->Disponible());
}

TEST_F(ChatStore, EachAppendedBubbleSurvivesTheProcessDying) {
    StartGame().reset();  // the private copy exists before the child starts
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child opens a store of its own, since an SQLite connection must not be carried across
    // fork.
    if (child == 0) {
        auto run = StartGame();
        const bool ok = run->bbdd->InsertarLinea("último", "last", "Oscar", 1);
        // The result travels as the exit code, because a failed expectation in the child would not
        // reach the parent. _exit also keeps the child out of the test's teardown.
        _exit(ok ? 0 : 1);  // no destructors: the store is never closed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code means something only if the child ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Read without another start: the toggle is unset here, so a start would remove row 346 as a
    // played one.
    EXPECT_EQ(Ids("mensaje_es = 'último'"), std::vector<int>{346});
}

struct VersionCase {
    const char* name;
    bool keyPresent;
    // Used only when keyPresent is true.
    int stored;
    int asked;
    // The result expected from PendienteActualizar.
    bool raised;
    int after;  // -1: key absent
};

class ChatStoreVersion : public ChatStoreFixture,
                         public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ChatStoreVersion, RaisesTheRecordedVersionOnlyUpwards) {
    const VersionCase& c = GetParam();
    // This start already records version 1, so each case then overwrites the key or deletes it.
    auto run = StartGame(1);
    if (c.keyPresent) {
        prefs_->setInt(DB_Connection::UPDATE_KEY, c.stored);
    } else {
        prefs_->deleteKey(DB_Connection::UPDATE_KEY);
    }
    EXPECT_EQ(run->bbdd->PendienteActualizar(c.asked), c.raised);
    if (c.after < 0) {
        EXPECT_FALSE(prefs_->hasKey(DB_Connection::UPDATE_KEY));
    } else {
        EXPECT_EQ(prefs_->getInt(DB_Connection::UPDATE_KEY), c.after);
    }
}

// Stored 1 and asked 4 raises to 4 and returns true. Stored 4 or 5 stays as it is and returns
// false. An absent key is not created, so asking cannot invent a version.
INSTANTIATE_TEST_SUITE_P(Cases, ChatStoreVersion,
                         ::testing::Values(VersionCase{"lower", true, 1, 4, true, 4},
                                           VersionCase{"equal", true, 4, 4, false, 4},
                                           VersionCase{"higher", true, 5, 4, false, 5},
                                           VersionCase{"absent", false, 0, 4, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatStore, FirstStartRecordsTheVersionItWasBuiltFor) {
    auto run = StartGame(3);
    EXPECT_EQ(prefs_->getInt(DB_Connection::UPDATE_KEY), 3);
    // Saved at once: a store opened afresh on the same folder sees it.
    EXPECT_EQ(eng::Preferences::open(prefsFolder_.path()).getInt("update"), 3);
}

TEST(WitzappRecord, TextFormForTheLog) {
    const Witzapp row{42, "Hola\\nqué tal", "Hi", "Papa", 2, 1};
    // The form leaves out the English text and visible, has two spaces before chat, and keeps the
    // backslash and n as two characters, so the entry stays on one line.
    EXPECT_EQ(row.ToString(), "[Person: id=42, mensaje=Hola\\nqué tal,  chat=Papa, tipo=2]");
}

}  // namespace
}  // namespace zv::test
