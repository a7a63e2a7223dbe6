/*
 * Pins down how markup turns into styled runs, plain visible text and colours. Most of it is a
 * table: each row pairs a markup string with the runs it must give, and one parameterized test
 * compares them. Small builder functions keep the rows readable, and the printers make a mismatch
 * legible. Separate tests cover stripping, colour parsing and a long input.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/text/ColorNames.h"
#include "engine/ui/text/RichText.h"

namespace eng {

// Readable failures: a run prints as its style and text.
void PrintTo(const TextRun& run, std::ostream* os) {
    // The printer sits in namespace eng because GoogleTest finds it by argument-dependent lookup
    // on TextRun. A bold italic red x prints as bi#255,0,0,255"x".
    if (run.isSprite()) {
        *os << "sprite " << run.sprite;
        return;
    }
    *os << (run.bold ? "b" : "") << (run.italic ? "i" : "");
    // An unset colour prints nothing, which tells it apart from an explicit one. The casts make
    // the channels print as numbers even where their type is a character type.
    if (run.color) {
        *os << "#" << int(run.color->r) << "," << int(run.color->g) << "," << int(run.color->b)
            << "," << int(run.color->a);
    }
    *os << "\"" << run.text << "\"";
}

}  // namespace eng

namespace {

using eng::Color;
using eng::TextRun;

TextRun plain(std::string text) {
    // TextRun is filled in member order: text, bold, italic, colour, sprite. Those left out keep
    // their defaults, so reordering the members would break these builders.
    return TextRun{std::move(text)};
}
TextRun bold(std::string text) {
    return TextRun{std::move(text), true};
}
TextRun italic(std::string text) {
    return TextRun{std::move(text), false, true};
}
TextRun boldItalic(std::string text) {
    return TextRun{std::move(text), true, true};
}
// The colour comes before the two flags here, unlike in TextRun, so that a row with colour alone
// can leave the flags out.
TextRun colored(std::string text, Color color, bool b = false, bool i = false) {
    return TextRun{std::move(text), b, i, color};
}
TextRun sprite(int index) {
    // A sprite run has no text, style or colour, even between bold tags: SpriteSplitsAStyledRun
    // expects this same plain form.
    return TextRun{{}, false, false, std::nullopt, index};
}

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
// The named green is 0, 128, 0 and not the full 0, 255, 0.
constexpr Color kGreen{0, 128, 0, 255};

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits.
struct MarkupCase {
    const char* name;
    std::string markup;
    std::vector<TextRun> expected;
};

void PrintTo(const MarkupCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseRichText : public testing::TestWithParam<MarkupCase> {};

TEST_P(ParseRichText, GivesTheExpectedRuns) {
    EXPECT_EQ(eng::parseRichText(GetParam().markup), GetParam().expected);
}

// The rows fix these rules. Neighbouring text of equal style forms one run, so a<b></b>b gives a
// single "ab". Bold and italic close independently, in any order, and repeated bold needs as many
// closings as openings; colours return to the one outside. A tag that is unknown, malformed or
// closes nothing open stays as text, while an unclosed one lasts to the end. Line ends become \n,
// a tab becomes a space, and a broken UTF-8 byte becomes U+FFFD, written EF BF BD.
const MarkupCase kMarkupCases[] = {
    {"Empty", "", {}},
    {"PlainText", "hola", {plain("hola")}},
    {"SpanishCharacters", "¿Qué tal, Ñoño? ¡“Sí”!", {plain("¿Qué tal, Ñoño? ¡“Sí”!")}},
    {"BoldInTheMiddle", "a<b>b</b>c", {plain("a"), bold("b"), plain("c")}},
    {"Italic", "<i>Hola que tal...</i>", {italic("Hola que tal...")}},
    {"TagNamesIgnoreCase", "<B>x</B><I>y</i>", {bold("x"), italic("y")}},
    {"NestedBoldItalic", "<b><i>x</i></b>", {boldItalic("x")}},
    {"OverlappingStyles", "<b>a<i>b</b>c</i>", {bold("a"), boldItalic("b"), italic("c")}},
    {"RepeatedBoldNests", "<b><b>x</b>y</b>z", {bold("xy"), plain("z")}},
    {"EmptyTagsLeaveNothing", "a<b></b>b", {plain("ab")}},
    {"NamedColour", "<color=red>rojo</color>", {colored("rojo", kRed)}},
    {"NamedColourIgnoresCase", "<color=Green>x</color>", {colored("x", kGreen)}},
    {"GreyAndGraySpellings",
     "<color=grey>a</color><color=gray>b</color>",
     {colored("ab", Color{128, 128, 128, 255})}},
    {"HexColour", "<color=#FF8000>x</color>", {colored("x", Color{255, 128, 0, 255})}},
    {"HexColourLowerCase", "<color=#ff8000>x</color>", {colored("x", Color{255, 128, 0, 255})}},
    {"HexColourWithAlpha", "<color=#11223344>x</color>", {colored("x", Color{17, 34, 51, 68})}},
    {"QuotedColour", "<color=\"blue\">x</color>", {colored("x", kBlue)}},
    {"ColoursStack",
     "<color=red>a<color=blue>b</color>c</color>d",
     {colored("a", kRed), colored("b", kBlue), colored("c", kRed), plain("d")}},
    {"ColourWithStyles",
     "<color=red><b>a</b><i>b</i></color>",
     {colored("a", kRed, true), colored("b", kRed, false, true)}},
    {"StreetRiddle",
     "<b>Ir a:</b> \n<color=red>Calle Contacto Fantasma</color>",
     {bold("Ir a:"), plain(" \n"), colored("Calle Contacto Fantasma", kRed)}},
    {"SpriteAtTheEnd", "Buenos tiempos <sprite=0>", {plain("Buenos tiempos "), sprite(0)}},
    {"SpriteTwoDigits", "<sprite=15>", {sprite(15)}},
    {"SpriteQuoted", "<sprite=\"3\">", {sprite(3)}},
    {"SpriteSplitsAStyledRun", "<b>a<sprite=1>b</b>", {bold("a"), sprite(1), bold("b")}},
    {"LineBreaksStayInTheText", "uno\ndos\n\ntres", {plain("uno\ndos\n\ntres")}},
    {"CarriageReturnsBecomeLineBreaks", "a\r\nb\rc", {plain("a\nb\nc")}},
    {"TabBecomesSpace", "a\tb", {plain("a b")}},
    {"BackslashNIsLeftAlone", "<i>a\\nb</i>", {italic("a\\nb")}},
    {"UnknownTagIsText", "<foo>bar</foo>", {plain("<foo>bar</foo>")}},
    {"LoneLessThan", "<", {plain("<")}},
    {"LessThanInProse", "1 < 2 y 3 > 2", {plain("1 < 2 y 3 > 2")}},
    {"LessThanBeforeATag", "a < b <b>c</b>", {plain("a < b "), bold("c")}},
    {"UnterminatedTag", "x<b", {plain("x<b")}},
    {"EmptyTag", "<>", {plain("<>")}},
    {"ClosingWithoutOpeningIsText", "</b>x", {plain("</b>x")}},
    {"ClosingTheWrongTagIsText", "<b>x</i>", {bold("x</i>")}},
    {"ClosingColourWithoutOpening", "x</color>", {plain("x</color>")}},
    {"UnknownColourIsText", "<color=nope>x</color>", {plain("<color=nope>x</color>")}},
    {"ShortHexIsText", "<color=#F00>x", {plain("<color=#F00>x")}},
    {"BadHexDigitIsText", "<color=#GG0000>x", {plain("<color=#GG0000>x")}},
    {"SpriteWithoutNumberIsText",
     "<sprite=x><sprite=><sprite=-1>",
     {plain("<sprite=x><sprite=><sprite=-1>")}},
    {"SpaceInsideTagIsText", "<b >x", {plain("<b >x")}},
    {"UnclosedTagsRunToTheEnd", "<b><color=red>abierto", {colored("abierto", kRed, true)}},
    {"InvalidUtf8IsReplaced", "a\xC3 \xFF", {plain("a\xEF\xBF\xBD \xEF\xBF\xBD")}},
    {"TextCutInsideATag", "<i>Hola <b>ami</b...</i>", {italic("Hola "), boldItalic("ami</b...")}},
};

INSTANTIATE_TEST_SUITE_P(Markup, ParseRichText, testing::ValuesIn(kMarkupCases),
                         [](const testing::TestParamInfo<MarkupCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(StripRichText, KeepsOnlyTheVisibleText) {
    // Sprites leave nothing behind, not even a space, so two of them alone give an empty string.
    // Tags the parser treats as text stay visible here too.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Buenos tiempos <sprite=0>", "Buenos tiempos "},
        {"<b>Ir a:</b> \n<color=red>Calle Contacto Fantasma</color>",
         "Ir a: \nCalle Contacto Fantasma"},
        {"<i>Hola <b>ami</b></i>", "Hola ami"},
        {"<foo> y </b> se ven", "<foo> y </b> se ven"},
        {"<sprite=1><sprite=2>", ""},
        {"¿<color=#00FF00CC>Ñ</color>?", "¿Ñ?"},
    };
    for (const auto& [markup, visible] : cases) {
        EXPECT_EQ(eng::stripRichText(markup), visible) << markup;
    }
}

TEST(ParseColor, ReadsHexAndNamesAndRejectsTheRest) {
    EXPECT_EQ(eng::parseColor("#000000"), (Color{0, 0, 0, 255}));
    EXPECT_EQ(eng::parseColor("#FFFFFF00"), (Color{255, 255, 255, 0}));
    EXPECT_EQ(eng::parseColor("LightBlue"), (Color{173, 216, 230, 255}));
    // Six or eight hex digits are accepted, so 5, 7 and 9 fail, as does a wrong last digit. The
    // space in "red " is not trimmed away.
    for (const char* bad :
         {"", "#", "#12345", "#1234567", "#123456789", "rojo", "red ", "#12345G"}) {
        EXPECT_FALSE(eng::parseColor(bad).has_value()) << bad;
    }
}

TEST(ParseRichText, LongTextWithManyTagsStaysLinear) {
    std::string markup;
    for (int i = 0; i < 5000; ++i)
        markup += "<b>negrita</b> <i>y</i> <color=red>rojo</color> ";
    const auto runs = eng::parseRichText(markup);
    // Each round gives six runs: three styled words and the plain space after each. The spaces
    // never merge, because a styled word always follows. The check is fatal since back() needs a
    // run to return.
    ASSERT_EQ(runs.size(), 5000u * 6u);
    EXPECT_EQ(runs.back(), plain(" "));
}

}  // namespace
