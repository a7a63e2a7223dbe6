// A one-line text wider than its box: cut with "…", drawn smaller, or (a field's typed text) its
// end kept; always inside the box.
#include <ostream>

#include "TextFixture.h"

namespace {

using eng::TextLayoutOptions;
using eng::TextOverflow;

// One row of the overflow table. The box is given through a text that fits it, so a row shows what
// must remain visible without naming pixels.
struct OverflowCase {
    const char* name;
    std::string markup;
    TextOverflow overflow;
    // The box is as wide as this markup laid out whole, plus `extra` pixels.
    std::string fit;
    int extra;
    std::vector<std::string> lines;
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
    *os << c.name;
}

class Overflow : public TextFixture, public testing::WithParamInterface<OverflowCase> {};

TEST_P(Overflow, KeepsEachLineInsideItsBox) {
    const OverflowCase& c = GetParam();
    // Keeps the box at least one pixel wide, even when `fit` lays out to nothing.
    TextLayoutOptions options = box(std::max(1, lay(c.fit).width() + c.extra));
    // Ellipsis acts on lines that do not wrap; with wrapping on, the text would go to further
    // lines and not be cut.
    options.wrap = false;
    options.overflow = c.overflow;
    const eng::LaidOutText text = lay(c.markup, options);
    EXPECT_EQ(lineTexts(text), c.lines);
    // Cutting and keeping the end leave the font size alone; only Shrink changes it, and the table
    // has no such case.
    EXPECT_EQ(text.fontSize(), kSize);
    for (std::size_t i = 0; i < text.lines().size(); ++i) {
        // Only a lone "…" may stick out of a box narrower than itself.
        if (text.lineText(i) == "…") continue;
        // 24 / 20 is 1 in whole numbers, so a line may be one pixel too wide. That is the same
        // allowance that lets APixelOverIsRounding keep its last letter.
        EXPECT_LE(text.lines()[i].width, options.boxWidth + kSize / 20) << "within rounding";
    }
}

// The ellipsis has to fit in the box too, so characters are dropped until the rest and "…" have
// room together. A space left before the cut goes as well: a box for "Lista de …" shows "Lista
// de…". A sprite is dropped whole, like a letter, and each line is cut by itself. KeepEnd works
// from the other side and adds no ellipsis: a box for "ña1234" shows just those last six
// characters.
const OverflowCase kOverflowCases[] = {
    {"FitsWhole",
     "Lista de la compra",
     TextOverflow::Ellipsis,
     "Lista de la compra",
     0,
     {"Lista de la compra"}},
    // A text sized to itself may come out a pixel wider when drawn: it keeps its last letter.
    {"APixelOverIsRounding",
     "Lista de la compra",
     TextOverflow::Ellipsis,
     "Lista de la compra",
     -1,
     {"Lista de la compra"}},
    {"CutWithAnEllipsis",
     "Lista de la compra",
     TextOverflow::Ellipsis,
     "Lista de la c…",
     0,
     {"Lista de la c…"}},
    {"NoSpaceBeforeTheEllipsis",
     "Lista de Mamá",
     TextOverflow::Ellipsis,
     "Lista de …",
     0,
     {"Lista de…"}},
    {"AccentsCutWhole", "ññññññññ", TextOverflow::Ellipsis, "ñññ…", 0, {"ñññ…"}},
    {"EachLineOnItsOwn",
     "corta\nuna línea bastante más larga",
     TextOverflow::Ellipsis,
     "una línea…",
     0,
     {"corta", "una línea…"}},
    {"ABoxTooNarrowForAnythingButTheEllipsis", "Contactos", TextOverflow::Ellipsis, "", 1, {"…"}},
    {"APictureThatDoesNotFitMakesWayForTheEllipsis",
     "ab<sprite=1>cd",
     TextOverflow::Ellipsis,
     "ab…",
     2,
     {"ab…"}},
    {"StylesKeptUpToTheCut",
     "<b>Ho</b>la mundo",
     TextOverflow::Ellipsis,
     "<b>Ho</b>la m…",
     0,
     {"Hola m…"}},
    {"KeepEndShowsTheLastCharacters",
     "contraseña1234",
     TextOverflow::KeepEnd,
     "ña1234",
     0,
     {"ña1234"}},
    {"KeepEndOfAStyledText", "<b>abc</b>defgh", TextOverflow::KeepEnd, "efgh", 0, {"efgh"}},
};

INSTANTIATE_TEST_SUITE_P(Layout, Overflow, testing::ValuesIn(kOverflowCases),
                         [](const testing::TestParamInfo<OverflowCase>& info) {
                             return std::string(info.param.name);
                         });

using TextOverflowTest = TextFixture;

TEST_F(TextOverflowTest, TheEllipsisTakesTheColourOfTheLastCharacterKept) {
    // Wide enough for "rojo y a…", so the cut falls in the uncoloured part, after the red word.
    TextLayoutOptions options = box(width("rojo y a…"));
    options.wrap = false;
    options.overflow = TextOverflow::Ellipsis;
    const eng::LaidOutText text = lay("<color=red>rojo</color> y azul", options);
    const auto& segments = text.lines().at(0).segments;
    // The ellipsis joins the segment of the last kept character and does not become a third one.
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[1].text, " y a…");
    EXPECT_EQ(segments[0].color, (eng::Color{255, 0, 0, 255}));
    EXPECT_EQ(segments[1].color, options.color);
    EXPECT_EQ(text.width(), segments[1].x + segments[1].width);
}

TEST_F(TextOverflowTest, ACutLineIsAlignedInItsBox) {
    TextLayoutOptions options = box(width("Lista de la c…"));
    options.wrap = false;
    options.overflow = TextOverflow::Ellipsis;
    options.hAlign = eng::HAlign::Right;
    const eng::LaidOutText text = lay("Lista de la compra", options);
    // The line is placed by its width after the cut; with the uncut width, its end would not meet
    // the right edge.
    EXPECT_EQ(text.lines()[0].x + text.lines()[0].width, options.boxWidth);
}

TEST_F(TextOverflowTest, ShrinkDrawsTheWholeTextSmallerDownToHalfThenCuts) {
    const std::string sentence = "Lista de la compra";
    const int whole = width(sentence);
    // The three boxes cover the three outcomes: the text fits at 24; three quarters of the width
    // needs a size from 12 to 23; a third of it would need about 8, so shrinking stops at 12, half
    // the size asked for, and the rest is cut.
    struct Case {
        int boxWidth;
        bool whole;  // the whole text shown, else cut with "…"
        int minSize, maxSize;
    } cases[] = {
        {whole, true, kSize, kSize},
        {whole * 3 / 4, true, kSize / 2, kSize - 1},
        {whole / 3, false, kSize / 2, kSize / 2},
    };
    for (const Case& c : cases) {
        TextLayoutOptions options = box(c.boxWidth);
        options.wrap = false;
        options.overflow = TextOverflow::Shrink;
        const eng::LaidOutText text = lay(sentence, options);
        ASSERT_EQ(text.lines().size(), 1u);
        EXPECT_GE(text.fontSize(), c.minSize) << c.boxWidth;
        EXPECT_LE(text.fontSize(), c.maxSize) << c.boxWidth;
        // One pixel is allowed for rounding, as with the other ways of overflowing.
        EXPECT_LE(text.width(), c.boxWidth + 1) << c.boxWidth;
        const std::string shown = text.lineText(0);
        // "…" takes three bytes in UTF-8. Taking three bytes off the end and adding "…" gives the
        // same string only if the shown text already ended in it.
        EXPECT_EQ(shown, c.whole ? sentence : shown.substr(0, shown.size() - 3) + "…")
            << c.boxWidth;
        EXPECT_EQ(shown == sentence, c.whole) << c.boxWidth;
    }
    // As large as fits: one pixel size more would not.
    TextLayoutOptions options = box(whole * 3 / 4);
    options.wrap = false;
    options.overflow = TextOverflow::Shrink;
    const int size = lay(sentence, options).fontSize();
    EXPECT_GT(layout.measureWidth(sentence, size + 1, false, false), options.boxWidth);
}

TEST_F(TextOverflowTest, AWrappedTextShrinksToTheHeightOfItsBox) {
    const std::string story = "Hugo Soriano tenía 25 años y corría cada mañana por el Turia";
    TextLayoutOptions options = box(width("Hugo Soriano tenía"));
    // Measured while overflow still has its default, so this is two thirds of the height at full
    // size and the text has to shrink to fit.
    options.boxHeight = lay(story, options).height() * 2 / 3;
    options.overflow = TextOverflow::Shrink;
    const eng::LaidOutText text = lay(story, options);
    EXPECT_LT(text.fontSize(), kSize);
    EXPECT_LE(text.height(), options.boxHeight);
    for (const eng::TextLine& line : text.lines())
        EXPECT_LE(line.width, options.boxWidth);
    // Goes one size up with shrinking turned off. The layout is called directly, because lay()
    // would set the size back to kSize.
    options.fontSize = text.fontSize() + 1;
    options.overflow = TextOverflow::Visible;
    EXPECT_GT(layout.layout(eng::parseRichText(story), options).height(), options.boxHeight)
        << "as large as fits";
}

// A box sized to a text (a date pill, a bubble) keeps it on one line: the width it is given
// covers the words measured one by one, as line breaking counts them, not only the line drawn
// in one go with the kerning between words.
TEST_F(TextOverflowTest, ABoxAsWideAsTheTextKeepsItOnOneLine) {
    for (const char* markup : {"<b>Saturday, February 22</b>", "<b>Sábado, 22 de febrero</b>",
                               "AVA To, Ty. WAVY “Yo”", "Lista de la compra"}) {
        // The box is there only to make line breaking run; at 10000 pixels it never forces a wrap.
        const eng::LaidOutText measured = lay(markup, box(10000));
        ASSERT_EQ(measured.lines().size(), 1u);
        const eng::TextLine& line = measured.lines()[0];
        // A widget that sizes its box to a text needs the larger of the two. With the drawn width
        // alone, line breaking could count more than the box has and push the last word down.
        const int needed = std::max(line.width, line.breakWidth);
        EXPECT_EQ(lineTexts(lay(markup, box(needed))).size(), 1u) << markup;
    }
}

TEST_F(TextOverflowTest, WrappedTextsAndTextsWithoutABoxAreNotCut) {
    const std::string sentence = "uno dos tres cuatro";
    TextLayoutOptions wrapped = box(width("uno dos"));
    wrapped.overflow = TextOverflow::Ellipsis;
    // "tres cuatro" is wider than the box for "uno dos", so three lines come out, and Ellipsis
    // changes nothing as each of them fits.
    EXPECT_EQ(lineTexts(lay(sentence, wrapped)),
              (std::vector<std::string>{"uno dos ", "tres ", "cuatro"}));
    // Without a box there is no width to shrink to, so the line stays as it is.
    TextLayoutOptions noBox;
    noBox.wrap = false;
    noBox.overflow = TextOverflow::Shrink;
    EXPECT_EQ(lineTexts(lay(sentence, noBox)), std::vector<std::string>{sentence});
}

}  // namespace
