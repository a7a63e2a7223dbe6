/*
 * Saves and loads records as XML through the field lists that their describe functions give.
 * Records go out to a file or a string and come back to be compared whole, hand-written documents
 * try the looser accepted forms, and a table of faulty ones checks the error text. A load that
 * fails must name the source and, for faulty content, the line, and must leave the record as it
 * was.
 */
#include "engine/platform/XmlSerializer.h"

#include <gtest/gtest.h>

#include "engine/platform/Assets.h"
#include "tests/platform/TempFolder.h"

namespace {

using eng::testing::TempFolder;

// A record used inside another one, both as a single field and as a list entry. It sets no
// xmlName, since it is never the root of a document here.
struct Reply {
    std::string text;
    int next = 0;
    static void describe(eng::RecordFields<Reply>& f) {
        f.field("text", &Reply::text);
        f.field("next", &Reply::next);
    }
    bool operator==(const Reply&) const = default;
};

struct Script {
    // The root element a document must have; any other root is refused with both names in the
    // message.
    static constexpr const char* xmlName = "Script";
    std::string name;
    int order = 0;
    // Differs from zero so that a field missing from a document can be seen to keep its default.
    float volume = 1.0f;
    bool visible = false;
    std::vector<std::string> lines;
    Reply first;
    std::vector<Reply> replies;
    static void describe(eng::RecordFields<Script>& f) {
        f.field("name", &Script::name);
        f.field("order", &Script::order);
        f.field("volume", &Script::volume);
        f.field("visible", &Script::visible);
        f.field("lines", &Script::lines);
        f.field("first", &Script::first);
        f.field("replies", &Script::replies);
    }
    bool operator==(const Script&) const = default;
};

// Values that are easily damaged on the way through XML; the tests also use it as a record that is
// already filled in.
Script sample() {
    Script s;
    s.name = "Laura <sprite=0> & \"co\"";
    s.order = -3;
    // Has no exact binary form, so it returns equal only if enough digits are written.
    s.volume = 0.1f;
    s.visible = true;
    // The first entry holds a backslash and the letter n, not a line break. The empty, padded and
    // single-space entries catch a reader that trims or drops blank text.
    s.lines = {"hola\\nqu\xC3\xA9 tal", "", "  spaced  ", " "};
    s.first = {"first", 2};
    s.replies = {{"s\xC3\xAD", 1}, {"", 0}, {"no", -1}};
    return s;
}

TEST(XmlSerializer, RecordRoundTripsThroughAFile) {
    TempFolder folder;
    std::string path = folder.file("Persister_2.pso");
    ASSERT_TRUE(eng::saveXml(sample(), path));
    Script loaded;
    eng::XmlResult result = eng::loadXml(loaded, path);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(loaded, sample());
    EXPECT_EQ(loaded.volume, 0.1f);
}

TEST(XmlSerializer, EmptyListsAndDefaultsRoundTrip) {
    Script empty;
    // Starts full on purpose: loading the empty record must clear the old lists and text, not add
    // to them or skip them.
    Script loaded = sample();
    ASSERT_TRUE(eng::loadXmlFromBuffer(loaded, eng::toXmlString(empty), "empty"));
    EXPECT_EQ(loaded, empty);
}

TEST(XmlSerializer, AuthoredFormsAreAccepted) {
    // Scalars as attributes, CDATA text, comments, padded numbers, absent fields keep defaults.
    const char* text = R"(<?xml version="1.0"?>
<Script name="Marta" order=" 4 ">
  <!-- authored by hand -->
  <visible>1</visible>
  <lines><item><![CDATA[<b>bold</b>]]></item></lines>
  <replies>
    <item text="ok" next="3"/>
  </replies>
</Script>)";
    Script s;
    eng::XmlResult result = eng::loadXmlFromBuffer(s, text, "data/marta.xml");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(s.name, "Marta");
    EXPECT_EQ(s.order, 4);
    EXPECT_TRUE(s.visible);
    EXPECT_EQ(s.volume, 1.0f);
    EXPECT_EQ(s.lines, std::vector<std::string>{"<b>bold</b>"});
    EXPECT_EQ(s.replies, (std::vector<Reply>{{"ok", 3}}));
}

struct BadDocument {
    const char* label;
    const char* text;
    // Only the start is compared, so the rest of a message can change without breaking the test.
    const char* error;  // expected start of the message
};

const BadDocument kBadDocuments[] = {
    {"unclosed", "<Script>\n<name>x</name>\n<order>1</orde>\n</Script>", "bad.xml:3: malformed"},
    {"not xml", "just text", "bad.xml:1: "},
    {"empty", "", "bad.xml:1: "},
    {"wrong root", "<Other/>", "bad.xml:1: expected <Script>, found <Other>"},
    {"not an int", "<Script>\n\n<order>five</order></Script>", "bad.xml:3: 'order' is not an"},
    {"int overflow", "<Script><order>99999999999</order></Script>", "bad.xml:1: 'order'"},
    {"not a bool", "<Script>\n<visible>yes</visible></Script>", "bad.xml:2: 'visible'"},
    {"not a float", "<Script><volume>1,5</volume></Script>", "bad.xml:1: 'volume'"},
    {"unknown field", "<Script>\n<name>a&amp;&lt;b</name>\n<nmae>x</nmae>\n</Script>",
     "bad.xml:3: unknown field 'nmae'"},
    {"unknown attribute", "<Script colour=\"red\"/>", "bad.xml:1: unknown field 'colour'"},
    {"twice", "<Script><name>a</name>\n<name>b</name></Script>", "bad.xml:2: field 'name'"},
    {"nested unknown", "<Script><replies>\n<item>\n<txt>a</txt></item></replies></Script>",
     "bad.xml:3: unknown field 'txt' in <item>"},
    {"list entry name", "<Script><lines>\n<line>a</line></lines></Script>",
     "bad.xml:2: list 'lines'"},
    {"value with elements", "<Script><name><b>x</b></name></Script>", "bad.xml:1: field 'name'"},
    {"stray text", "<Script>\nhello<name>x</name></Script>", "bad.xml:2: unexpected text"},
};

class XmlBadDocument : public ::testing::TestWithParam<BadDocument> {};

TEST_P(XmlBadDocument, ReportsSourceAndLineAndLeavesRecordAlone) {
    // Starts from a filled record so that a partial load shows. In the "twice" case a valid name
    // is read before the error, and it must not reach the record.
    Script s = sample();
    eng::XmlResult result = eng::loadXmlFromBuffer(s, GetParam().text, "bad.xml");
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.error.starts_with(GetParam().error)) << result.error;
    EXPECT_EQ(s, sample());
}

INSTANTIATE_TEST_SUITE_P(Documents, XmlBadDocument, ::testing::ValuesIn(kBadDocuments),
                         [](const auto& info) {
                             std::string name = info.param.label;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST(XmlSerializer, MissingFileAndAssetAreReported) {
    TempFolder folder;
    Script s;
    eng::XmlResult file = eng::loadXml(s, folder.file("none.pso"));
    EXPECT_FALSE(file);
    EXPECT_EQ(file.error, folder.file("none.pso") + ": file not found");

    // The assets root is shared by the process, so it is put back below. The checks in between use
    // EXPECT, which carries on after a failure, so the restoring call is still reached.
    std::string previous = eng::Assets::root();
    // A byte order mark before the root and a line break before the number must both be accepted.
    folder.write("content/data/script.xml", "\xEF\xBB\xBF<Script><order>\n7</order></Script>");
    eng::Assets::setRoot(folder.file("content"));
    EXPECT_TRUE(eng::loadXmlAsset(s, "data/script.xml"));
    EXPECT_EQ(s.order, 7);
    EXPECT_FALSE(eng::loadXmlAsset(s, "data/none.xml"));
    eng::Assets::setRoot(previous);

    EXPECT_FALSE(eng::saveXml(s, folder.file("no/folder/x.pso")));
}

}  // namespace
