/*
 * Pins down how the utf8 functions treat well-formed and broken bytes. The length test expects 0
 * wherever no well-formed sequence starts. The stepping and sanitizing tests expect each such byte
 * to count as one character of its own, read or written as U+FFFD.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/Utf8.h"

namespace {

using namespace eng;

TEST(Utf8, SequenceLengthAcceptsWellFormedAndRejectsTheRest) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"a", 1},
        {"\xC3\xB1", 2},          // ñ
        {"\xE2\x80\x9C", 3},      // “
        {"\xF0\x9F\x98\x80", 4},  // an emoji
        {"\x80", 0},              // stray continuation byte
        {"\xC3", 0},              // truncated
        {"\xC0\xAF", 0},          // overlong '/'
        {"\xED\xA0\x80", 0},      // surrogate
        {"\xF4\x90\x80\x80", 0},  // beyond U+10FFFF
        {"\xFF", 0},
    };
    for (const auto& [bytes, length] : cases) {
        EXPECT_EQ(utf8::sequenceLength(bytes, 0), length) << testing::PrintToString(bytes);
    }
}

TEST(Utf8, NextAndPreviousStepWholeCharacters) {
    const std::string text = "a\xC3\xB1\xE2\x80\x9C\x80z";  // a ñ “ (stray byte) z
    // Where each character begins, plus the end: ñ fills bytes 1 and 2, the quote 3 to 5, the
    // stray byte 6 and z 7, so 8 is the text's size.
    const std::size_t starts[] = {0, 1, 3, 6, 7, 8};
    for (std::size_t i = 0; i + 1 < std::size(starts); ++i) {
        EXPECT_EQ(utf8::next(text, starts[i]), starts[i + 1]);
        EXPECT_EQ(utf8::previous(text, starts[i + 1]), starts[i]);
    }
    EXPECT_EQ(utf8::next(text, text.size()), text.size());
    EXPECT_EQ(utf8::previous(text, 0), 0u);
    const char32_t points[] = {U'a', 0xF1, 0x201C, 0xFFFD, U'z'};
    for (std::size_t i = 0; i < std::size(points); ++i)
        EXPECT_EQ(utf8::codePoint(text, starts[i]), points[i]) << i;
    EXPECT_EQ(utf8::codePoint("\xF0\x9F\x98\x80", 0), char32_t{0x1F600});
}

TEST(Utf8, SanitizedTextIsWellFormed) {
    std::string out;
    // The lone C3 becomes one replacement character and the space after it survives; the cut-off
    // E2 80 becomes two, one per byte.
    utf8::appendSanitized(out, "ok \xC3\xB1 \xC3 \xE2\x80");
    EXPECT_EQ(out, "ok \xC3\xB1 \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
