/*
 * Reads XML data into plain structs and checks both the values and the exact text of the faults.
 * Each struct lists its fields in a static describe(), which ties an XML name to a member; a
 * member may itself be a described struct or a vector of them, so Song pulls in Letra and Paso.
 * The tests first read records straight from text, then through a layout attribute that names a
 * data file.
 */
#include <gtest/gtest.h>

#include "engine/layout/DataRecords.h"
#include "tests/layout/LayoutFixture.h"

namespace {

struct Letra {
    std::string es, en;
    static void describe(eng::RecordFields<Letra>& f) {
        f.field("es", &Letra::es);
        f.field("en", &Letra::en);
    }
};

struct Paso {
    std::string texto;
    int veces = 0;
    static void describe(eng::RecordFields<Paso>& f) {
        f.field("texto", &Paso::texto);
        f.field("veces", &Paso::veces);
    }
};

struct Song {
    // The name the root element must have. Letra and Paso need none, since a nested record goes by
    // the name of its field in the parent.
    static constexpr const char* xmlName = "Song";
    std::string nombre;
    float duracion = 0;
    bool favorita = false;
    Letra letra;
    // A vector field takes its element repeated, one entry for each; a field that is not a vector,
    // such as letra, reports a second one as a fault.
    std::vector<std::string> nota;
    std::vector<Paso> paso;
    static void describe(eng::RecordFields<Song>& f) {
        f.field("nombre", &Song::nombre);
        f.field("duracion", &Song::duracion);
        f.field("favorita", &Song::favorita);
        f.field("letra", &Song::letra);
        f.field("nota", &Song::nota);
        f.field("paso", &Song::paso);
    }
};

// A screen controller whose data comes from a file the layout names.
class Player : public eng::BehaviourOf<Player> {
  public:
    static constexpr const char* kTypeName = "Player";
    std::vector<Song> songs;
    Song first;
};

TEST(DataRecords, AuthoredRecordsAreRead) {
    Song s;
    eng::LayoutErrors errors = eng::readDataRecord(s, R"(<Song nombre="Mediterráneo" duracion="3.5">
  <favorita>true</favorita>
  <letra es="Quizá porque" en="Perhaps because"/>
  <nota>do</nota><nota>re</nota><nota>mi</nota>
  <paso texto="uno" veces="1"/>
  <paso texto="dos"><veces>2</veces></paso>
</Song>)",
                                                   "data/song.xml");
    ASSERT_TRUE(errors.empty()) << errors.report();
    EXPECT_EQ(s.nombre, "Mediterráneo");
    EXPECT_FLOAT_EQ(s.duracion, 3.5f);
    EXPECT_TRUE(s.favorita);
    EXPECT_EQ(s.letra.en, "Perhaps because");
    EXPECT_EQ(s.nota, (std::vector<std::string>{"do", "re", "mi"}));
    ASSERT_EQ(s.paso.size(), 2u);
    EXPECT_EQ(s.paso[1].texto, "dos");
    EXPECT_EQ(s.paso[1].veces, 2);
}

TEST(DataRecords, EveryFaultIsReportedAndTheRecordIsKept) {
    Song s;
    // The text below gives a valid nombre, "x", so finding "antes" afterwards shows that one fault
    // anywhere keeps even the good values out.
    s.nombre = "antes";
    eng::LayoutErrors errors = eng::readDataRecord(s, R"(<Song nombre="x"
      duracion="larga" tempo="3">
  <paso texto="uno" veces="una"/>
  <paso texto="dos" color="rojo"/>
  <letra es="a"/>
  <letra es="b"/>
  <coro/>
  suelto
</Song>)",
                                                   "data/song.xml");
    EXPECT_EQ(errors.report(),
              "data/song.xml:2: 'duracion' is not a number: \"larga\"\n"
              "data/song.xml:6: 'letra' is given twice\n"
              "data/song.xml:3: 'veces' is not an integer: \"una\"\n"
              "data/song.xml:4: unknown field 'color' on <paso>\n"
              "data/song.xml:2: unknown field 'tempo' on <Song>\n"
              "data/song.xml:7: unknown element <coro> in <Song>\n"
              "data/song.xml:8: text outside any field in <Song>\n");
    EXPECT_EQ(s.nombre, "antes");
}

TEST(DataRecords, FilesThatAreNotRecordsAreRefused) {
    struct Case {
        const char* text;
        const char* report;
    };
    for (const Case& c :
         {Case{"<Cancion/>", "x.xml:1: the root element is <Cancion>, expected <Song>\n"},
          Case{"<Song>\n<nota>", "x.xml:2: not well-formed XML: "},
          Case{"", "x.xml:1: not well-formed XML: No document element found\n"}}) {
        Song s;
        const std::string report = eng::readDataRecord(s, c.text, "x.xml").report();
        // Only the start is compared, because the second case leaves out the XML parser's own
        // wording.
        EXPECT_EQ(report.substr(0, std::string(c.report).size()), c.report) << c.text;
    }
}

TEST(DataRecords, ALayoutFieldReadsItsDataFile) {
    zvtest::LayoutFixture f;
    f.registry.add<Player>().field("songs", &Player::songs).field("first", &Player::first);
    eng::LayoutResult r = f.text(R"(<object name="Music">
  <Player songs="data/songs.xml"/>
</object>)");
    ASSERT_TRUE(r.ok()) << r.errors.report();
    const auto& songs = r.root->getComponent<Player>()->songs;
    ASSERT_EQ(songs.size(), 2u);
    EXPECT_EQ(songs[0].paso.size(), 2u);
    EXPECT_EQ(songs[1].nombre, "Valencia");

    // The songs reference above points into the first tree, which this assignment replaces, so it
    // must not be used from here on.
    r = f.text(R"(<object name="Music">
  <Player songs="data/missing.xml"/>
  <Player first="data/songs.xml"/>
</object>)");
    // A file that cannot be read is reported at the layout's line, but a fault inside a readable
    // one at the data file's own line. The same songs.xml suits the vector field and is refused
    // for the single Song.
    EXPECT_EQ(r.errors.report(),
              "inline.xml:2: data file 'data/missing.xml' cannot be read\n"
              "data/songs.xml:3: the root element is <songs>, expected <Song>\n");
}

}  // namespace
