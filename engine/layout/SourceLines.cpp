#include "engine/layout/SourceLines.h"

#include <algorithm>
#include <cctype>

namespace eng {

SourceLines::SourceLines(std::string_view text) : text_(text) {
    starts_.push_back(0);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') starts_.push_back(i + 1);
}

int SourceLines::lineOf(std::ptrdiff_t offset) const {
    if (offset < 0) return 1;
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
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) continue;
        if (tag.compare(i + 1, name.size(), name) != 0) continue;
        size_t after = i + 1 + name.size();
        while (after < tag.size() && std::isspace(static_cast<unsigned char>(tag[after])))
            ++after;
        if (after < tag.size() && tag[after] == '=')
            return lineOf(elementOffset + static_cast<std::ptrdiff_t>(i + 1));
    }
    return lineOf(elementOffset);
}

}  // namespace eng
