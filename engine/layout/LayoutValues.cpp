/*
 * Turns the text of layout attributes into numbers, flags, colours, vectors and word lists. The
 * scalar numbers share one template that trims the text and requires all of it to parse. The
 * vector and list readers cut the text at whitespace and pass each piece through toFloat, so they
 * accept the same spellings. Failure is an empty optional without a message, which leaves the
 * report to the caller.
 */
#include "engine/layout/LayoutValues.h"

#include <charconv>

#include "engine/ui/text/ColorNames.h"

namespace eng {

namespace {

template <class N>
std::optional<N> number(std::string_view text) {
    text = LayoutValues::trim(text);
    if (text.empty()) return std::nullopt;
    // from_chars refuses a leading '+', which authors do write ("+5").
    if (text.front() == '+') text.remove_prefix(1);
    N value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end is checked too: "12px"
    // yields 12 with `end` at 'p' and is refused, as is "1.5" for an int. A value out of range for
    // N shows up in `ec`.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RGB" and "#RGBA": each digit doubled, as in CSS.
std::optional<Color> shortHex(std::string_view text) {
    if (text.size() != 4 && text.size() != 5) return std::nullopt;
    uint8_t channels[4] = {255, 255, 255, 255};
    for (size_t i = 1; i < text.size(); ++i) {
        const int d = hexDigit(text[i]);
        if (d < 0) return std::nullopt;
        // 17 is 0x11, so one digit fills both halves of the byte: 8 becomes 136 (0x88) and f
        // becomes 255. With three digits the fourth channel keeps its 255, which is opaque.
        channels[i - 1] = static_cast<uint8_t>(d * 17);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Exactly `n` numbers separated by spaces into `out` (a vector or a point: no list is made).
bool fixedFloats(std::string_view text, float* out, size_t n) {
    text = LayoutValues::trim(text);
    size_t count = 0;
    while (!text.empty()) {
        // Checked before the write, so a surplus number fails instead of running past the end of
        // `out`. After a failure `out` may be partly filled; the callers read it only on true.
        if (count == n) return false;
        const size_t end = text.find_first_of(" \t\r\n");
        auto v = LayoutValues::toFloat(text.substr(0, end));
        if (!v) return false;
        out[count++] = *v;
        if (end == std::string_view::npos) break;
        text = LayoutValues::trim(text.substr(end));
    }
    return count == n;
}

}  // namespace

std::string_view LayoutValues::trim(std::string_view text) {
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::optional<int> LayoutValues::toInt(std::string_view text) {
    return number<int>(text);
}

std::optional<float> LayoutValues::toFloat(std::string_view text) {
    return number<float>(text);
}

std::optional<double> LayoutValues::toDouble(std::string_view text) {
    return number<double>(text);
}

std::optional<bool> LayoutValues::toBool(std::string_view text) {
    text = trim(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<Color> LayoutValues::toColor(std::string_view text) {
    text = trim(text);
    // "white" is as long as "#RGBA", but its 'h' is no hex digit, so it goes on to parseColor.
    if (auto c = shortHex(text)) return c;
    return parseColor(text);
}

std::optional<std::vector<float>> LayoutValues::toFloats(std::string_view text, size_t count) {
    std::vector<float> values;
    text = trim(text);
    while (!text.empty()) {
        const size_t end = text.find_first_of(" \t\r\n");
        auto v = toFloat(text.substr(0, end));
        if (!v) return std::nullopt;
        values.push_back(*v);
        if (end == std::string_view::npos) break;
        text = trim(text.substr(end));
    }
    if (count > 0 && values.size() != count) return std::nullopt;
    // Blank text is refused even when `count` is 0, so a returned list holds at least one number.
    if (values.empty()) return std::nullopt;
    return values;
}

std::optional<Vec2> LayoutValues::toVec2(std::string_view text) {
    float v[2];
    if (!fixedFloats(text, v, 2)) return std::nullopt;
    return Vec2(v[0], v[1]);
}

std::optional<glm::vec3> LayoutValues::toVec3(std::string_view text) {
    float v[3];
    if (!fixedFloats(text, v, 3)) return std::nullopt;
    return glm::vec3(v[0], v[1], v[2]);
}

std::vector<std::string> LayoutValues::words(std::string_view text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        // Skipping a whole run of separators means no empty words: "#A, ,#B" gives two.
        const size_t start = text.find_first_not_of(" \t\r\n,", i);
        if (start == std::string_view::npos) break;
        size_t end = text.find_first_of(" \t\r\n,", start);
        if (end == std::string_view::npos) end = text.size();
        out.emplace_back(text.substr(start, end - start));
        i = end;
    }
    return out;
}

}  // namespace eng
