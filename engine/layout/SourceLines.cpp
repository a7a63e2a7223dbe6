/*
 * Maps byte offsets in a text to line numbers counted from 1, for an element or one of its
 * attributes. The constructor records where the lines begin, and lineOf searches that table.
 * attributeLine and nthAttributeLine rescan the start tag from the element's offset, by name or by
 * position, and pass the offset they find to lineOf. When the attribute is not found, both fall
 * back to the element's own line.
 */
#include "engine/layout/SourceLines.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace eng {

SourceLines::SourceLines(std::string_view text) : text_(text) {
    starts_.push_back(0);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* at = begin; at < end;) {
        const void* found = std::memchr(at, '\n', static_cast<size_t>(end - at));
        if (!found) break;
        at = static_cast<const char*>(found) + 1;
        starts_.push_back(static_cast<size_t>(at - begin));
    }
}

int SourceLines::lineOf(std::ptrdiff_t offset) const {
    if (offset < 0) return 1;
    // The number of line starts at or before `offset` is the line number. "ab\ncd" has starts 0
    // and 3: offset 2, the newline itself, gives 1 and offset 3 gives 2. An offset past the end
    // gives the last line.
    auto it = std::upper_bound(starts_.begin(), starts_.end(), static_cast<size_t>(offset));
    return static_cast<int>(it - starts_.begin());
}

int SourceLines::attributeLine(std::ptrdiff_t elementOffset, std::string_view name) const {
    if (elementOffset < 0 || static_cast<size_t>(elementOffset) >= text_.size())
        return lineOf(elementOffset);
    // The start tag ends at the first '>' outside quotes.
    size_t end = static_cast<size_t>(elementOffset);
    char quote = 0;
    for (; end < text_.size(); ++end) {
        const char c = text_[end];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        }
    }
    const std::string_view tag = text_.substr(elementOffset, end - elementOffset);
    quote = 0;
    for (size_t i = 0; i + name.size() <= tag.size(); ++i) {
        const char c = tag[i];
        // Quoted values are skipped, so text such as " size=" inside one cannot match.
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) continue;
        // The whitespace before and the '=' after keep the match to whole names: a search for
        // "size" passes over "maxsize=" and "sizeX=".
        if (tag.compare(i + 1, name.size(), name) != 0) continue;
        size_t after = i + 1 + name.size();
        while (after < tag.size() && std::isspace(static_cast<unsigned char>(tag[after])))
            ++after;
        if (after < tag.size() && tag[after] == '=')
            return lineOf(elementOffset + static_cast<std::ptrdiff_t>(i + 1));
    }
    return lineOf(elementOffset);
}

int SourceLines::nthAttributeLine(std::ptrdiff_t elementOffset, int index) const {
    if (elementOffset < 0 || static_cast<size_t>(elementOffset) >= text_.size())
        return lineOf(elementOffset);
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const char* p = begin + elementOffset;
    // The element's name (after its '<').
    if (*p == '<') ++p;
    while (p < end && !space(*p) && *p != '>' && *p != '/')
        ++p;
    // `index` counts from 0, and each turn begins just before attribute n or the end of the tag.
    // For index 1 in x="1" y="2", turn 0 steps over x="1" and turn 1 stops at y.
    for (int n = 0;; ++n) {
        while (p < end && space(*p))
            ++p;
        if (p >= end || *p == '>' || *p == '/') break;
        if (n == index) return lineOf(p - begin);
        // This attribute's name, '=' and quoted value.
        while (p < end && *p != '=' && !space(*p) && *p != '>')
            ++p;
        while (p < end && space(*p))
            ++p;
        if (p < end && *p == '=') ++p;
        while (p < end && space(*p))
            ++p;
        // Stepping over the quoted value as a unit keeps a '>' or '/' inside it from ending the
        // tag early.
        if (p < end && (*p == '"' || *p == '\'')) {
            const char quote = *p++;
            while (p < end && *p != quote)
                ++p;
            if (p < end) ++p;
        }
    }
    return lineOf(elementOffset);
}

}  // namespace eng
