/*
 * Runs the SQLite wrapper against real files in temporary folders. Values are bound to marks in a
 * statement and read back through rows by column name or position. Failures come back as false, an
 * empty optional or a null pointer, with the reason kept as text, and the connection goes on
 * working. A database can also be opened from its bytes in memory, apart from the file they came
 * from.
 */
#include "engine/platform/Database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/platform/TempFolder.h"

namespace {

using eng::Database;
using eng::DbRow;
using eng::DbValue;

// The reason for a failed open is reported here, but callers still have to check for null before
// using the result.
std::unique_ptr<Database> Abrir(const std::string& ruta) {
    std::string error;
    auto db = Database::open(ruta, error);
    EXPECT_NE(db, nullptr) << error;
    return db;
}

TEST(Database, BoundValuesStayValuesAndComeBackAsTheyWent) {
    eng::testing::TempFolder carpeta;
    auto db = Abrir(carpeta.file("a.db"));
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(
        db->exec("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, texto TEXT, "
                 "numero INTEGER, real REAL, nada TEXT)"));
    // Text that would change the statement if it were pasted in is kept as text.
    const std::string astuto = "x'); DROP TABLE t; --";
    // An empty DbValue is stored as NULL. The integer is given its exact 64-bit type to match the
    // one the value holds.
    ASSERT_TRUE(db->run("INSERT INTO t (texto, numero, real, nada) VALUES (?, ?, ?, ?)",
                        {astuto, std::int64_t{-42}, 2.5, DbValue{}}));
    EXPECT_EQ(db->lastInsertId(), 1);
    ASSERT_TRUE(db->run("INSERT INTO t (texto) VALUES (?)", {std::string("ñandú \"dos\"")}));
    EXPECT_EQ(db->lastInsertId(), 2);

    auto filas = db->query("SELECT id, texto, numero, real, nada FROM t WHERE texto = ?", {astuto});
    ASSERT_TRUE(filas.has_value()) << db->error();
    ASSERT_EQ(filas->size(), 1u);
    const DbRow& fila = filas->front();
    EXPECT_EQ(fila.integer("id"), 1);
    EXPECT_EQ(fila.text("texto"), astuto);
    EXPECT_EQ(fila.integer("numero"), -42);
    EXPECT_EQ(std::get<double>(fila.value(3)), 2.5);
    // NULL reads as empty text, or as the fallback when asked for as an integer: 7 here. A column
    // that isn't in the row gives the fallback too, 9 below.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(fila.value(4)));
    EXPECT_EQ(fila.text("nada"), "");
    EXPECT_EQ(fila.integer("nada", 7), 7);
    EXPECT_EQ(fila.integer("no existe", 9), 9);

    auto todas = db->query("SELECT texto FROM t ORDER BY id");
    ASSERT_TRUE(todas.has_value());
    ASSERT_EQ(todas->size(), 2u);
    EXPECT_EQ((*todas)[1].text("texto"), "ñandú \"dos\"");
}

TEST(Database, FailuresAnswerFalseWithTheReasonAndLeaveTheDatabaseUsable) {
    eng::testing::TempFolder carpeta;
    auto db = Abrir(carpeta.file("a.db"));
    ASSERT_NE(db, nullptr);
    EXPECT_FALSE(db->exec("UPDATE nowhere SET a = 1"));
    EXPECT_NE(db->error().find("nowhere"), std::string::npos) << db->error();
    EXPECT_FALSE(db->query("SELECT * FROM nowhere").has_value());
    EXPECT_FALSE(db->run("INSERT INTO nowhere VALUES (?)", {std::int64_t{1}}));
    // More values than marks is a fault, not a silent drop.
    ASSERT_TRUE(db->exec("CREATE TABLE t (a)"));
    EXPECT_FALSE(db->run("INSERT INTO t VALUES (?)", {std::int64_t{1}, std::int64_t{2}}));
    EXPECT_TRUE(db->run("INSERT INTO t VALUES (?)", {std::int64_t{1}}));
    // A statement that succeeds clears the reason left by the failed one before it.
    EXPECT_TRUE(db->error().empty());
    auto n = db->query("SELECT count(*) AS n FROM t");
    ASSERT_TRUE(n.has_value());
    // One row: the insert with too many values was refused whole, not stored with the first of
    // them.
    EXPECT_EQ(n->front().integer("n"), 1);
}

TEST(Database, AFileThatIsNoDatabaseIsRefusedWhenRead) {
    eng::testing::TempFolder carpeta;
    // SQLite files begin with a fixed header text, which a page of x's lacks.
    carpeta.write("falso.db", std::string(4096, 'x'));
    std::string error;
    auto db = Database::open(carpeta.file("falso.db"), error);
    // SQLite opens lazily: the fault shows at the first statement, as an answer, not a throw.
    if (db) {
        EXPECT_FALSE(db->query("PRAGMA quick_check").has_value());
        EXPECT_NE(db->error().find("not a database"), std::string::npos) << db->error();
    }
    // An image with no bytes is refused on opening, with a reason, unlike the false file above.
    EXPECT_EQ(Database::openImage({}, error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(Database, AnImageInMemoryTakesChangesAndLeavesItsFileAlone) {
    eng::testing::TempFolder carpeta;
    const std::string ruta = carpeta.file("a.db");
    {
        auto db = Abrir(ruta);
        ASSERT_NE(db, nullptr);
        // A file with a write-ahead log: its image must still open in memory.
        ASSERT_TRUE(db->query("PRAGMA journal_mode=WAL").has_value());
        ASSERT_TRUE(db->exec("CREATE TABLE t (a); INSERT INTO t VALUES (1)"));
    }
    // Read after the block above has closed its connection: SQLite then moves the log's contents
    // into the main file, so these bytes hold the table and its row.
    std::ifstream in(ruta, std::ios::binary);
    // The extra brackets around the first argument keep this from being read as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    std::string error;
    auto memoria = Database::openImage(bytes, error);
    ASSERT_NE(memoria, nullptr) << error;
    EXPECT_FALSE(memoria->readOnly());
    ASSERT_TRUE(memoria->exec("INSERT INTO t VALUES (2)")) << memoria->error();
    EXPECT_EQ(memoria->query("SELECT count(*) AS n FROM t")->front().integer("n"), 2);

    // The file is opened anew and still has one row, while the image has two.
    auto archivo = Abrir(ruta);
    ASSERT_NE(archivo, nullptr);
    EXPECT_EQ(archivo->query("SELECT count(*) AS n FROM t")->front().integer("n"), 1);
}

}  // namespace
