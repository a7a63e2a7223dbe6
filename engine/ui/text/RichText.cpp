#include "engine/ui/text/RichText.h"

#include <cctype>
#include <optional>

#include "engine/ui/text/ColorNames.h"
#include "engine/ui/text/Utf8.h"

namespace eng {

namespace {

// Sprite indices beyond this are certainly typos; they are shown as text.
constexpr int kMaxSpriteIndex = 99999;

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The value of "name=value" for the given (lower-case) name, without optional double quotes.
std::optional<std::string_view> tagValue(std::string_view tag, std::string_view name) {
    if (tag.size() <= name.size() + 1 || tag[name.size()] != '=') return std::nullopt;
    if (lowerAscii(tag.substr(0, name.size())) != name) return std::nullopt;
    std::string_view value = tag.substr(name.size() + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (value.empty()) return std::nullopt;
    return value;
}

std::optional<int> parseSpriteIndex(std::string_view value) {
    if (value.size() > 5) return std::nullopt;
    int index = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        index = index * 10 + (c - '0');
    }
    if (index > kMaxSpriteIndex) return std::nullopt;
    return index;
}

// The style in force while scanning, and the runs produced so far.
class RunBuilder {
  public:
    void appendText(std::string_view text) {
        if (text.empty()) return;
        const std::optional<Color> color =
            colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
        if (runs_.empty() || runs_.back().isSprite() || runs_.back().bold != (bold_ > 0) ||
            runs_.back().italic != (italic_ > 0) || runs_.back().color != color) {
            runs_.push_back(TextRun{{}, bold_ > 0, italic_ > 0, color, -1});
        }
        appendNormalized(runs_.back().text, text);
    }

    // Applies a tag (the text between '<' and '>'), first adding the text that preceded it in the
    // style in force before the tag. Returns false, changing nothing, when the tag is not one we
    // understand: the caller then keeps it as text.
    bool applyTag(std::string_view tag, std::string_view textBefore) {
        const std::string lower = lowerAscii(tag);
        if (lower == "b" || lower == "i") {
            appendText(textBefore);
            ++(lower == "b" ? bold_ : italic_);
            return true;
        }
        if (lower == "/b" || lower == "/i") {
            int& depth = lower == "/b" ? bold_ : italic_;
            if (depth == 0) return false;
            appendText(textBefore);
            --depth;
            return true;
        }
        if (lower == "/color") {
            if (colors_.empty()) return false;
            appendText(textBefore);
            colors_.pop_back();
            return true;
        }
        if (auto value = tagValue(tag, "color")) {
            const std::optional<Color> color = parseColor(*value);
            if (!color) return false;
            appendText(textBefore);
            colors_.push_back(*color);
            return true;
        }
        if (auto value = tagValue(tag, "sprite")) {
            const std::optional<int> index = parseSpriteIndex(*value);
            if (!index) return false;
            appendText(textBefore);
            runs_.push_back(TextRun{{}, false, false, std::nullopt, *index});
            return true;
        }
        return false;
    }

    std::vector<TextRun> take() { return std::move(runs_); }

  private:
    void appendNormalized(std::string& out, std::string_view text) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c != '\r' && c != '\t') continue;
            utf8::appendSanitized(out, text.substr(start, i - start));
            if (c == '\t') {
                out += ' ';
            } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
                out += '\n';
            }
            start = i + 1;
        }
        utf8::appendSanitized(out, text.substr(start));
    }

    int bold_ = 0;
    int italic_ = 0;
    std::vector<Color> colors_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> parseRichText(std::string_view utf8) {
    RunBuilder builder;
    std::size_t textStart = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (utf8[pos] != '<') {
            ++pos;
            continue;
        }
        // A tag runs to the next '>', unless another '<' comes first: then this '<' is a plain
        // character ("a < b <b>c</b>").
        const std::size_t close = utf8.find_first_of("<>", pos + 1);
        if (close == std::string_view::npos || utf8[close] == '<') {
            ++pos;
            continue;
        }
        const std::string_view tag = utf8.substr(pos + 1, close - pos - 1);
        if (builder.applyTag(tag, utf8.substr(textStart, pos - textStart))) textStart = close + 1;
        pos = close + 1;
    }
    builder.appendText(utf8.substr(textStart));
    return builder.take();
}

std::string stripRichText(std::string_view utf8) {
    std::string visible;
    for (const TextRun& run : parseRichText(utf8))
        visible += run.text;
    return visible;
}

}  // namespace eng
