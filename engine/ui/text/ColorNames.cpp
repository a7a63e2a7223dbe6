/*
 * Turns an authored colour string into a Color. A leading '#' commits parseColor to the hex path,
 * where parseHex checks the length and builds each channel from two hexDigit results; any other
 * string is compared with the name table in order. Both paths report failure as an empty optional,
 * and no state is kept between calls.
 */
#include "engine/ui/text/ColorNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace eng {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// CSS values, so an author who knows web colours gets what they expect.
constexpr std::array kNamedColors{
    NamedColor{"red", {255, 0, 0, 255}},           NamedColor{"green", {0, 128, 0, 255}},
    NamedColor{"blue", {0, 0, 255, 255}},          NamedColor{"white", {255, 255, 255, 255}},
    NamedColor{"black", {0, 0, 0, 255}},           NamedColor{"yellow", {255, 255, 0, 255}},
    NamedColor{"orange", {255, 165, 0, 255}},      NamedColor{"purple", {128, 0, 128, 255}},
    NamedColor{"grey", {128, 128, 128, 255}},      NamedColor{"gray", {128, 128, 128, 255}},
    NamedColor{"cyan", {0, 255, 255, 255}},        NamedColor{"magenta", {255, 0, 255, 255}},
    NamedColor{"brown", {165, 42, 42, 255}},       NamedColor{"pink", {255, 192, 203, 255}},
    NamedColor{"lightblue", {173, 216, 230, 255}}, NamedColor{"darkgreen", {0, 100, 0, 255}},
    NamedColor{"darkblue", {0, 0, 139, 255}},      NamedColor{"lightgrey", {211, 211, 211, 255}},
    NamedColor{"lightgray", {211, 211, 211, 255}}, NamedColor{"darkgrey", {169, 169, 169, 255}},
    NamedColor{"darkgray", {169, 169, 169, 255}},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> parseHex(std::string_view digits) {
    // Both accepted lengths are even, which keeps digits[i + 1] in range in the loop below.
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour and eight overwrite it: FF800040
    // yields 255, 128, 0, 64.
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = hexDigit(digits[i]);
        const int low = hexDigit(digits[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only a is lowered, so b must already be lowercase, as the table's names are. The cast is
        // needed because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<Color> parseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') return parseHex(value.substr(1));
    for (const NamedColor& named : kNamedColors) {
        if (equalsIgnoringCase(value, named.name)) return named.color;
    }
    return std::nullopt;
}

}  // namespace eng
