/*
 * Lays out 400 random markup strings in boxes of random width and checks rules that hold for any
 * input, since no exact result is known beforehand. The generator feeds the fixture's layout, and
 * its result is compared with the stripped markup, walked line by line and then probed with the
 * caret.
 */
#include <random>

#include "TextFixture.h"
#include "engine/ui/text/Utf8.h"

namespace {

// Texts glued from markup fragments, whole and broken, as a careless author or a cut message
// might write them: the layout must keep its promises for every one of them.
std::string randomMarkup(std::mt19937& random) {
    // The lone bytes C3 and 80 are broken UTF-8 by themselves, but glued in that order they form
    // one valid character, so both outcomes can turn up.
    static const char* const kFragments[] = {
        "<b>",         "</b>",
        "<i>",         "</i>",
        "<color=red>", "<color=#00FF0080>",
        "</color>",    "<sprite=1>",
        "<sprite=",    "<",
        ">",           " ",
        "  ",          "\n",
        "ñ",           "¿",
        "“",           "\xC3",
        "\x80",        "palabra",
        "a",           "supercalifragilisticoespialidoso",
        "<foo>",       "\r\n",
        "\t",
    };
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kFragments) - 1);
    std::uniform_int_distribution<int> length(0, 24);
    std::string markup;
    for (int n = length(random); n > 0; --n)
        markup += kFragments[pick(random)];
    return markup;
}

bool wellFormed(const std::string& text) {
    for (std::size_t pos = 0; pos < text.size(); pos += eng::utf8::sequenceLength(text, pos)) {
        // A length of 0 marks a bad sequence; returning here also keeps the loop from adding 0 to
        // pos for ever.
        if (eng::utf8::sequenceLength(text, pos) == 0) return false;
    }
    return true;
}

using RandomMarkup = TextFixture;

TEST_F(RandomMarkup, LayoutKeepsItsPromises) {
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> boxWidth(1, 300);
    for (int round = 0; round < 400; ++round) {
        const std::string markup = randomMarkup(random);
        SCOPED_TRACE(testing::PrintToString(markup));
        eng::TextLayoutOptions options = box(boxWidth(random));
        options.hAlign = static_cast<eng::HAlign>(round % 3);
        const eng::LaidOutText text = lay(markup, options);

        EXPECT_EQ(text.visibleText(), eng::stripRichText(markup));
        EXPECT_TRUE(wellFormed(text.visibleText()));
        // Fatal, because front() and back() below need at least one line.
        ASSERT_FALSE(text.lines().empty());
        std::size_t previousEnd = 0;
        for (std::size_t i = 0; i < text.lines().size(); ++i) {
            const eng::TextLine& line = text.lines()[i];
            // Lines may leave a gap in the source between them but may not overlap or go
            // backwards.
            EXPECT_GE(line.sourceBegin, previousEnd);
            EXPECT_LE(line.sourceBegin, line.sourceEnd);
            previousEnd = line.sourceEnd;
            for (const eng::TextSegment& segment : line.segments) {
                EXPECT_TRUE(wellFormed(segment.text));
            }
        }
        EXPECT_EQ(previousEnd, text.visibleText().size());
        // Steps by bytes, so offsets inside a multi-byte character are tried too, as is the one
        // just past the end.
        for (std::size_t offset = 0; offset <= text.visibleText().size(); ++offset) {
            const eng::CaretPosition caret = layout.caretAt(text, offset);
            EXPECT_GE(caret.y, text.lines().front().y);
            EXPECT_LE(caret.y, text.lines().back().y);
        }
    }
}

}  // namespace
