// The chat history checker run as the build runs it, on a small valid history broken one way
// per case: each mistake must fail the build with the file and line of the row at fault.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <sstream>

#include "tests/content/ContentFixture.h"
#include "tests/content/ToolRun.h"

namespace zv::test {
namespace {

// The output path comes from the caller, so a test can aim it at a place that cannot be written.
ToolRun buildHistory(const ContentFixture& content, const std::filesystem::path& out) {
    return ToolRun::run("zv_chatdb", {"--history", (content / "witzapp.xml").string(), "--pictures",
                                      (content / "pictures").string(), "--out", out.string()});
}

bool reportsAt(const std::string& output, int line, const std::string& message) {
    const std::string where = "witzapp.xml:" + std::to_string(line) + ": error: ";
    std::istringstream in(output);
    for (std::string text; std::getline(in, text);) {
        if (text.find(where) != std::string::npos && text.find(message) != std::string::npos)
            return true;
    }
    return false;
}

struct BrokenHistory {
    const char* name;
    // Text in the valid history that is exchanged for the next field; an empty replacement removes
    // it.
    const char* from;
    const char* to;
    const char* message;
    const char* lineOf;  // text of the line the error must point at
};

// Must stand before the table, which stores its c_str() pointer: constants of one file are
// initialised in order, and this string lives as long as the program. The closing newline belongs
// to it, so removing the row leaves no blank line.
const std::string kRow100 =
    "  <row id=\"100\" chat=\"Papa\" tipo=\"0\" visible=\"1\"><es>Mensaje 100</es>"
    "<en>Message 100</en></row>\n";

// A gap is reported at the row before it, so missing id 100 points at 99, and a duplicate at the
// edited row. Changing 345 to 346 also leaves 345 missing, but only the message about 346 is asked
// for. Moving row 300 to Julia puts a shown row after hidden row 35. The closing quote in id="1"
// keeps it from matching id="10".
const BrokenHistory kBrokenHistories[] = {
    {"MissingId", kRow100.c_str(), "", "id 100 is missing", "id=\"99\""},
    {"DuplicateId", "id=\"101\" chat=\"Daniel\"", "id=\"100\" chat=\"Daniel\"",
     "id 100 is used twice", "id=\"100\" chat=\"Daniel\""},
    {"IdAboveTheLast", "id=\"345\"", "id=\"346\"", "id 346 is outside 1 to 345", "id=\"346\""},
    {"ExtraHiddenRow", "id=\"44\" chat=\"Diana\" tipo=\"2\" visible=\"1\"",
     "id=\"44\" chat=\"Diana\" tipo=\"2\" visible=\"0\"", "row 44 is hidden (visible 0)",
     "id=\"44\""},
    {"HiddenRowShown", "id=\"35\" chat=\"Julia\" tipo=\"0\" visible=\"0\"",
     "id=\"35\" chat=\"Julia\" tipo=\"0\" visible=\"1\"", "row 35 must be hidden", "id=\"35\""},
    {"HiddenRowNotNewest", "id=\"300\" chat=\"Laura\"", "id=\"300\" chat=\"Julia\"",
     "row 300 of chat Julia is shown but comes after its hidden row 35", "id=\"300\""},
    {"HiddenRowInOtherChat", "id=\"255\" chat=\"Papa\"", "id=\"255\" chat=\"Grupo\"",
     "row 255 is hidden in chat Grupo", "id=\"255\""},
    {"TipoFour", "id=\"100\" chat=\"Papa\" tipo=\"0\"", "id=\"100\" chat=\"Papa\" tipo=\"4\"",
     "row 100 has tipo 4", "id=\"100\""},
    {"UnknownChat", "id=\"100\" chat=\"Papa\"", "id=\"100\" chat=\"Pepe\"", "unknown chat \"Pepe\"",
     "id=\"100\""},
    {"MissingPicture", "<es>foto1</es>", "<es>foto9</es>", "picture \"foto9\" does not exist",
     "id=\"2\""},
    {"MissingCard", "<en>felicitaciones tarta</en>", "<en>felicitaciones vela</en>",
     "picture \"vela\" of the felicitaciones sheet does not exist", "id=\"3\""},
    {"PictureOutsideItsFolder", "<es>foto1</es><en>foto1</en>",
     "<es>../foto1</es><en>../foto1</en>", "cannot be a picture name", "id=\"2\""},
    {"NotWellFormed", "</en></row>", "</en></rw>", "not well-formed XML", "id=\"1\""},
    {"UnescapedMarkup", "<es>Mensaje 5</es>", "<es>Mensaje <b>5</b></es>", "holds XML elements",
     "id=\"5\""},
    {"VisibleNotANumber", "id=\"100\" chat=\"Papa\" tipo=\"0\" visible=\"1\"",
     "id=\"100\" chat=\"Papa\" tipo=\"0\" visible=\"si\"", "not a whole number", "id=\"100\""},
    {"TextOverTwoLines", "<es>Mensaje 7</es>", "<es>Mensaje\n    7</es>", "<es> text spans lines",
     "id=\"7\""},
    {"TextWithTrailingSpace", "<en>Message 7</en>", "<en>Message 7 </en>",
     "<en> text starts or ends with a space", "id=\"7\""},
    {"MissingEnglish", "<en>Message 100</en>", "", "row has no <en> text", "id=\"100\""},
};

class BrokenHistoryTest : public ::testing::TestWithParam<BrokenHistory> {};

TEST_P(BrokenHistoryTest, FailsTheBuildAtTheRow) {
    const BrokenHistory& broken = GetParam();
    ContentFixture content("chatdb/valid");
    // The edit comes before the line lookup, because some cases look for text that exists only
    // after it, such as id="346", and others change the number of lines.
    ASSERT_TRUE(content.replace("witzapp.xml", broken.from, broken.to));
    const int line = content.lineOf("witzapp.xml", broken.lineOf);
    // Without a line for the marker there is no place to compare the error with.
    ASSERT_GT(line, 0);

    const std::filesystem::path out = content / "out/zv2.db";
    const ToolRun run = buildHistory(content, out);

    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(reportsAt(run.output, line, broken.message))
        << "expected at line " << line << ": " << broken.message << "\n"
        << run.output;
    // A failed build leaves nothing the game could pick up.
    EXPECT_FALSE(std::filesystem::exists(out));
    // The folder may or may not have been made before the failure, and is_empty throws for a path
    // that does not exist. If it is there, it must not hold a partial or temporary file either.
    if (std::filesystem::exists(content / "out")) {
        EXPECT_TRUE(std::filesystem::is_empty(content / "out"));
    }
}

INSTANTIATE_TEST_SUITE_P(ChatHistory, BrokenHistoryTest, ::testing::ValuesIn(kBrokenHistories),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChatHistory, ValidHistoryBuildsTheDatabase) {
    ContentFixture content("chatdb/valid");
    const std::filesystem::path out = content / "out/zv2.db";
    const ToolRun run = buildHistory(content, out);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    SQLite::Database db(out.string(), SQLite::OPEN_READWRITE);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM Witzapp").getInt(), 345);
    // The inner query sorts the ids first, because group_concat alone promises no order.
    EXPECT_EQ(db.execAndGet("SELECT group_concat(id) FROM (SELECT id FROM Witzapp WHERE visible = "
                            "0 ORDER BY id)")
                  .getString(),
              "35,36,37,38,39,40,41,42,43,79,158,176,240,241,255,256");

    // Texts are stored as written: backslash-n pairs kept, entities decoded, UTF-8 untouched.
    SQLite::Statement row(db,
                          "SELECT mensaje_es, mensaje_en, chat, tipo FROM Witzapp WHERE id = 4");
    // A column can be read only after a step has delivered a row.
    ASSERT_TRUE(row.executeStep());
    // The tags reach the database as plain text. They have to be written with entities in the
    // source, since real elements inside a text are refused, as the UnescapedMarkup case shows.
    EXPECT_EQ(row.getColumn(0).getString(), "Línea uno\\nlínea dos <b>ñ</b>");
    EXPECT_EQ(row.getColumn(1).getString(), "Line one\\nline two & \"three\"");
    EXPECT_EQ(row.getColumn(2).getString(), "Alex");
    EXPECT_EQ(row.getColumn(3).getInt(), 2);
}

// The game appends played messages and its restart deletes them: new ids must never reuse one.
TEST(ChatHistory, PlayedRowsAreNumberedAboveEveryIdEverUsed) {
    ContentFixture content("chatdb/valid");
    const std::filesystem::path out = content / "zv2.db";
    ASSERT_EQ(buildHistory(content, out).exitCode, 0);

    SQLite::Database db(out.string(), SQLite::OPEN_READWRITE);
    const char* insert =
        "INSERT INTO Witzapp (mensaje_es, mensaje_en, chat, tipo, visible) "
        "VALUES ('hola', 'hello', 'Julia', 1, 1)";
    db.exec(insert);
    EXPECT_EQ(db.getLastInsertRowid(), 346);
    // The same statement the game's restart runs, so the numbering is tested against what really
    // happens to the table.
    db.exec("DELETE FROM main.Witzapp WHERE id > 345");
    db.exec(insert);
    // After the delete the highest id present is 345 again, and ordinary numbering would hand out
    // 346 a second time. 347 shows that the table remembers the highest id it ever gave, as SQLite
    // does for AUTOINCREMENT keys.
    EXPECT_EQ(db.getLastInsertRowid(), 347);
}

TEST(ChatHistory, UnwritableOutputIsReportedAndFails) {
    ContentFixture content("chatdb/valid");
    // A plain file where the output folder should be: no one, not even root, can write below it.
    std::ofstream(content / "blocked") << "not a folder";
    // The stream above is a temporary and closes at the end of its statement, so the blocking file
    // is on disk before the tool runs.
    const ToolRun run = buildHistory(content, content / "blocked/zv2.db");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("cannot write"), std::string::npos) << run.output;
}

TEST(ChatHistory, MissingSourceIsReported) {
    ContentFixture content("chatdb/valid");
    std::filesystem::remove(content / "witzapp.xml");
    const ToolRun run = buildHistory(content, content / "zv2.db");
    EXPECT_EQ(run.exitCode, 1);
    // The message has no line number, because no line was ever read.
    EXPECT_NE(run.output.find("witzapp.xml: error: cannot open the file"), std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace zv::test
