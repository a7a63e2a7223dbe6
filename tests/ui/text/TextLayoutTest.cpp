/*
 * Lays out short markup texts and checks the lines, positions, segments and caret places that come
 * back. The wrapping cases sit in a table run through one parameterised test, while the other
 * tests lay out texts of their own. Boxes and expected positions are mostly derived from measured
 * widths, so they follow the fonts' metrics. Offsets count bytes of the visible text, without its
 * tags. The last test does without the fixture, because it needs a font cache that finds nothing.
 */
#include <cmath>
#include <ostream>

#include "TextFixture.h"
#include "engine/ui/text/Utf8.h"

namespace {

using eng::HAlign;
using eng::TextLayoutOptions;
using eng::VAlign;

// One row of the wrapping table. The expected lines include the spaces at a wrap, which stay at
// the end of the upper line.
struct WrapCase {
    const char* name;
    std::string markup;
    // The box is exactly as wide as this markup laid out on one line, plus `extra` pixels.
    std::string fit;
    // 0 is an exact fit and -1 is one pixel short; with an empty `fit`, 1 gives a box one pixel
    // wide.
    int extra;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of
// WrapCase. Without it a failure would print the case as raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class Wrapping : public TextFixture, public testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, BreaksIntoTheExpectedLines) {
    const WrapCase& c = GetParam();
    // The first layout has no box, so the fit text stays on one line and its width is the natural
    // one.
    const int boxWidth = lay(c.fit).width() + c.extra;
    const eng::LaidOutText text = lay(c.markup, box(boxWidth));
    EXPECT_EQ(lineTexts(text), c.lines);
    for (std::size_t i = 0; i < text.lines().size(); ++i) {
        // Only a lone character may stick out of a box narrower than itself.
        const std::string line = text.lineText(i);
        // next() gives the offset of the following character. For a lone character, even one of
        // several bytes such as ñ, that is the end of the line, and the width check is skipped.
        if (eng::utf8::next(line, 0) < line.size()) {
            EXPECT_LE(text.lines()[i].width, boxWidth);
        }
    }
}

// A wrap is looked for at spaces first, and a word is split between characters only when it is
// wider than the whole box: ten letters in a box for four give 4, 4 and 2. Such a word still
// starts on a new line, so "xy " stays alone. A change of style is no place to break: "Ho" and
// "la" move together. Spaces at a wrap do not count towards the width, which is why "uno    " fits
// a box as wide as "uno".
const WrapCase kWrapCases[] = {
    {"FitsExactly", "uno dos tres cuatro", "uno dos tres", 0, {"uno dos tres ", "cuatro"}},
    {"OnePixelShort", "uno dos tres", "uno dos tres", -1, {"uno dos ", "tres"}},
    {"EveryWord", "uno dos tres", "tres", 0, {"uno ", "dos ", "tres"}},
    {"SpacesStayAtTheWrap", "uno    dos", "uno", 0, {"uno    ", "dos"}},
    {"LeadingSpacesKept", "  sangría", "  sangría  ", 0, {"  sangría"}},
    {"LineBreaksKept", "a\n\nb", "abc", 0, {"a", "", "b"}},
    {"LineBreakThenWrap", "uno dos\nuno", "uno", 0, {"uno ", "dos", "uno"}},
    {"LongWordByCharacters", "aaaaaaaaaa", "aaaa", 0, {"aaaa", "aaaa", "aa"}},
    {"LongWordStartsItsOwnLine", "xy aaaaaaaaaa", "aaaa", 0, {"xy ", "aaaa", "aaaa", "aa"}},
    {"LongWordOfAccents", "ññññññ", "ñññ", 0, {"ñññ", "ñññ"}},
    {"BoxNarrowerThanALetter", "abc", "", 1, {"a", "b", "c"}},
    {"StyledWordStaysWhole", "<b>Ho</b>la sol", "<b>Ho</b>la", 1, {"Hola ", "sol"}},
    {"CurlyQuotes", "“Sí” ¿vale? ¡claro!", "“Sí” ¿vale?", 0, {"“Sí” ¿vale? ", "¡claro!"}},
};

INSTANTIATE_TEST_SUITE_P(Layout, Wrapping, testing::ValuesIn(kWrapCases),
                         [](const testing::TestParamInfo<WrapCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold no spaces or punctuation.
                             return std::string(info.param.name);
                         });

using TextLayoutTest = TextFixture;

TEST_F(TextLayoutTest, WithoutABoxEachParagraphIsOneLine) {
    const std::string sentence = "Una frase bastante larga que no se parte en ningún sitio";
    const eng::LaidOutText text = lay(sentence + "\n" + sentence);
    ASSERT_EQ(text.lines().size(), 2u);
    EXPECT_EQ(text.width(), width(sentence));
    // Line boxes may overlap by up to two pixels, so the second line can start slightly above the
    // bottom of the first.
    EXPECT_GE(text.lines()[1].y, text.lines()[0].height - 2) << "lines do not overlap";
}

TEST_F(TextLayoutTest, WrapOffKeepsLinesWholeInABox) {
    // The box is far too narrow for the text; with wrapping off and overflow left at its default,
    // the line simply runs past the edge.
    TextLayoutOptions options = box(width("uno"));
    options.wrap = false;
    EXPECT_EQ(lineTexts(lay("uno dos tres", options)), std::vector<std::string>{"uno dos tres"});
}

TEST_F(TextLayoutTest, TrailingSpacesDoNotWidenOrShiftALine) {
    EXPECT_EQ(lay("hola   ").width(), width("hola"));
    TextLayoutOptions centred = box(300);
    centred.hAlign = HAlign::Center;
    // If the trailing spaces counted, the centred line would start further left than the bare
    // word.
    EXPECT_EQ(lay("hola   ", centred).lines()[0].x, lay("hola", centred).lines()[0].x);
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
    const int w = width("hola");
    const int h = lay("hola").height();
    // The halves are cut to whole pixels: a word 51 pixels wide in a box of 300 would start at
    // (300 - 51) / 2 = 124.
    const struct {
        HAlign h;
        VAlign v;
        int x, y;
    } cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Center, VAlign::Middle, (300 - w) / 2, (200 - h) / 2},
        {HAlign::Right, VAlign::Bottom, 300 - w, 200 - h},
    };
    for (const auto& c : cases) {
        TextLayoutOptions options = box(300);
        options.boxHeight = 200;
        options.hAlign = c.h;
        options.vAlign = c.v;
        const eng::LaidOutText text = lay("hola", options);
        // bounds() is the rectangle of the text placed inside the box, not the box itself.
        EXPECT_EQ(text.bounds(), (eng::TextRect{c.x, c.y, w, h}));
        EXPECT_EQ(text.lines()[0].segments[0].x, c.x);
    }
}

TEST_F(TextLayoutTest, EachLineIsCentredOnItsOwn) {
    TextLayoutOptions options = box(400);
    options.hAlign = HAlign::Center;
    const eng::LaidOutText text = lay("corta\nuna línea más larga", options);
    ASSERT_EQ(text.lines().size(), 2u);
    EXPECT_EQ(text.lines()[0].x, (400 - width("corta")) / 2);
    EXPECT_EQ(text.lines()[1].x, (400 - width("una línea más larga")) / 2);
    // The longer line starts furthest left, so it sets both the left edge and the width of the
    // bounds.
    EXPECT_EQ(text.bounds().x, text.lines()[1].x);
    EXPECT_EQ(text.bounds().w, width("una línea más larga"));
}

TEST_F(TextLayoutTest, LineSpacingScalesTheLineDistance) {
    const int single = lay("a\nb").lines()[1].y;
    TextLayoutOptions options;
    options.lineSpacing = 1.5f;
    const eng::LaidOutText text = lay("a\nb\nc", options);
    // The step between lines is rounded once and then repeated. With a single distance of 29, 43.5
    // becomes 44 and the third line sits at 88, not at 87.
    EXPECT_EQ(text.lines()[1].y, static_cast<int>(std::lround(single * 1.5)));
    EXPECT_EQ(text.lines()[2].y, 2 * text.lines()[1].y);
    // Extra spacing goes between lines; none is added below the last.
    EXPECT_EQ(text.height(), text.lines()[2].y + text.lines()[2].height);
}

TEST_F(TextLayoutTest, StylesBecomeSegmentsSideBySide) {
    // Gives four segments: bold "Ho", plain "la", red " mundo" and the sprite.
    const eng::LaidOutText text = lay("<b>Ho</b>la<color=red> mundo</color><sprite=2>");
    const auto& segments = text.lines().at(0).segments;
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0].face, eng::FontFace::Bold);
    EXPECT_EQ(segments[1].x, width("Ho", true));
    EXPECT_EQ(segments[1].text, "la");
    EXPECT_EQ(segments[2].color, (eng::Color{255, 0, 0, 255}));
    // "Hola" takes four bytes of the visible text, so " mundo" starts at byte 4; the tags do not
    // count.
    EXPECT_EQ(segments[2].sourceOffset, 4u);
    EXPECT_EQ(segments[3].sprite, 2);
    EXPECT_EQ(segments[3].width, text.lines()[0].height) << "a sprite is as tall as its line";
    EXPECT_EQ(segments[3].x, segments[2].x + segments[2].width);
    EXPECT_EQ(text.width(), segments[3].x + segments[3].width);
}

TEST_F(TextLayoutTest, LinesCoverTheVisibleTextInOrder) {
    const std::string markup = "<b>Querida</b> Julia,\nnos vemos en la <i>plaza</i> a las ocho.";
    const eng::LaidOutText text = lay(markup, box(width("nos vemos en")));
    EXPECT_EQ(text.visibleText(), eng::stripRichText(markup));
    std::string joined;
    for (std::size_t i = 0; i < text.lines().size(); ++i) {
        const eng::TextLine& line = text.lines()[i];
        // A line break belongs to no line, so it leaves a gap between the end of one line and the
        // start of the next. At a wrap the two offsets meet, and nothing has to be put back.
        if (i > 0 && line.sourceBegin > text.lines()[i - 1].sourceEnd) joined += '\n';
        EXPECT_EQ(text.lineText(i),
                  text.visibleText().substr(line.sourceBegin, line.sourceEnd - line.sourceBegin));
        joined += text.lineText(i);
    }
    EXPECT_EQ(joined, text.visibleText());
}

TEST_F(TextLayoutTest, CaretFollowsTheBytesOfTheText) {
    // The ñ takes bytes 0 and 1, u is byte 2, the space byte 3 and "dos" bytes 4 to 6. The box
    // wraps after the space, so offset 4 already belongs to the second line, 7 is the end of the
    // text, and 99 is held to that end.
    const eng::LaidOutText text = lay("ñu dos", box(width("dos")));
    ASSERT_EQ(text.lines().size(), 2u);
    const int second = text.lines()[1].y;
    const struct {
        std::size_t offset;
        int x, y;
    } cases[] = {
        {0, 0, 0},
        {1, 0, 0},  // inside the ñ: back to its start
        {2, width("ñ"), 0},
        {3, width("ñu"), 0},
        {4, 0, second},  // after the wrapping space: start of the next line
        {5, width("d"), second},
        {7, width("dos"), second},
        {99, width("dos"), second},
    };
    for (const auto& c : cases) {
        const eng::CaretPosition caret = layout.caretAt(text, c.offset);
        EXPECT_EQ(caret.x, c.x) << "offset " << c.offset;
        EXPECT_EQ(caret.y, c.y) << "offset " << c.offset;
        EXPECT_EQ(caret.height, text.lines()[0].height);
    }
}

TEST_F(TextLayoutTest, CaretAroundLineBreaksAndInAnEmptyField) {
    // Offset 1 is still at the end of "a", before the first break; 2 is on the empty line and 3 is
    // just before "b".
    const eng::LaidOutText text = lay("a\n\nb");
    EXPECT_EQ(layout.caretAt(text, 1), (eng::CaretPosition{width("a"), 0, text.lines()[0].height}));
    EXPECT_EQ(layout.caretAt(text, 2).y, text.lines()[1].y);
    EXPECT_EQ(layout.caretAt(text, 3),
              (eng::CaretPosition{0, text.lines()[2].y, text.lines()[2].height}));

    TextLayoutOptions centred = box(200);
    centred.hAlign = HAlign::Center;
    // An empty text still has one line, which gives the caret a height and, centred in a box of
    // 200, a place at x = 100.
    const eng::LaidOutText empty = lay("", centred);
    ASSERT_EQ(empty.lines().size(), 1u);
    EXPECT_FALSE(empty.hasInk());
    const eng::CaretPosition caret = layout.caretAt(empty, 0);
    EXPECT_EQ(caret.x, 100);
    EXPECT_GT(caret.height, kSize / 2);
}

TEST_F(TextLayoutTest, CaretAfterTypedSpaceMovesOn) {
    // The text field shows the caret after a space the player just typed.
    EXPECT_GT(layout.caretAt(lay("hola "), 5).x, width("hola"));
}

TEST(TextLayoutWithoutFonts, LaysOutNothingAndDoesNotCrash) {
    eng::FontCache fonts("/nonexistent/zorvik-content");
    EXPECT_FALSE(fonts.available());
    eng::TextLayout layout(fonts);
    eng::TextLayoutOptions options;
    options.boxWidth = 100;
    // Without fonts the text keeps its line, but there is nothing to draw and every width asked
    // for below is 0.
    const eng::LaidOutText text = layout.layout(eng::parseRichText("<b>hola</b> mundo"), options);
    EXPECT_EQ(text.lines().size(), 1u);
    EXPECT_FALSE(text.hasInk());
    EXPECT_EQ(layout.measureWidth("hola", 24, true, false), 0);
    EXPECT_EQ(layout.caretAt(text, 3).x, 0);
}

}  // namespace
