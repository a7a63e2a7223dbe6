/*
 * Walks UTF-8 text by byte offset, forwards and backwards, and copies it with broken bytes
 * replaced. Everything rests on sequenceLength, whose 0 means that no well-formed sequence starts
 * there; the other functions then treat that one byte as a character of its own, so a walk over
 * damaged text still advances.
 */
#include "engine/ui/text/Utf8.h"

namespace eng::utf8 {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::size_t sequenceLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    const auto c0 = static_cast<unsigned char>(text[pos]);
    if (c0 < 0x80) return 1;
    std::size_t length = 0;
    char32_t minimum = 0;
    char32_t cp = 0;
    if ((c0 & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, cp = c0 & 0x1F;
    } else if ((c0 & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, cp = c0 & 0x0F;
    } else if ((c0 & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, cp = c0 & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop so that a sequence cut off by the end of the text is never read past
    // it.
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(c)) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

char32_t codePoint(std::string_view text, std::size_t pos) {
    const std::size_t length = sequenceLength(text, pos);
    if (length == 0) return 0xFFFD;
    const auto c0 = static_cast<unsigned char>(text[pos]);
    if (length == 1) return c0;
    // The shift leaves the lead byte's payload bits: length 3 gives 0x7F >> 3 = 0x0F.
    char32_t cp = c0 & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return cp;
}

std::size_t next(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    const std::size_t length = sequenceLength(text, pos);
    return pos + (length == 0 ? 1 : length);
}

std::size_t previous(std::string_view text, std::size_t pos) {
    if (pos == 0) return 0;
    if (pos > text.size()) pos = text.size();
    // Step back over at most three continuation bytes and accept the start only if the sequence
    // found there really ends at pos; otherwise the byte before pos stands alone.
    for (std::size_t back = 1; back <= 4 && back <= pos; ++back) {
        const std::size_t start = pos - back;
        if (!isContinuation(static_cast<unsigned char>(text[start]))) {
            // With C3 A9 and pos 2, the lead is found at back 2 and its length is 2, so the result
            // is 0. With 'a' then a stray A9, the length is 1, not 2, so the stray byte stands
            // alone at 1.
            return sequenceLength(text, start) == back ? start : pos - 1;
        }
    }
    return pos - 1;
}

void appendSanitized(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t length = sequenceLength(text, pos);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Moves one byte only, so a truncated E2 82 becomes two replacement characters.
            ++pos;
        } else {
            out.append(text.substr(pos, length));
            pos += length;
        }
    }
}

}  // namespace eng::utf8
