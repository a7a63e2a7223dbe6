/*
 * Helpers that turn text and numbers into pieces of SVG. textLines() breaks its text with wrap()
 * and places each line with number(), which badgeDots() also uses for its circles.
 */
#include "tools/clues/ClueDrawing.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace zv::clues::drawing {

std::vector<std::string> wrap(const std::string& text, std::size_t width) {
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes, so "línea" is 5 and
    // accents don't shorten a line.
    auto length = [](const std::string& s) {
        std::size_t n = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) ++n;
        return n;
    };
    std::vector<std::string> lines;
    std::string line, word;
    auto push = [&] {
        if (word.empty()) return;
        // The 1 is the space before the word. A word longer than the width isn't cut but gets a
        // line of its own, and repeated spaces collapse because an empty word is ignored.
        if (!line.empty() && length(line) + 1 + length(word) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ')
            push();
        else
            word += c;
    }
    push();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string textLines(const std::string& text, std::size_t width, double x, double y,
                      double lineHeight, const std::string& attributes) {
    std::string out;
    for (const std::string& line : wrap(text, width)) {
        std::string escaped;
        // Only the text is escaped; the attributes go in as given and must already be valid
        // markup.
        for (char c : line) {
            if (c == '&')
                escaped += "&amp;";
            else if (c == '<')
                escaped += "&lt;";
            else if (c == '>')
                escaped += "&gt;";
            else
                escaped += c;
        }
        out += "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" " + attributes + ">" +
               escaped + "</text>";
        y += lineHeight;
    }
    return out;
}

std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    std::string s = buffer;
    // Whole numbers lose their decimal: 150 prints as "150.0" and becomes "150", while 12.34 stays
    // "12.3".
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

std::string badgeDots(int n, double radius, const std::string& colour) {
    // Die faces on a 3 x 3 grid (-1, 0, 1); seven is the six with a centre dot.
    static const std::vector<std::vector<std::pair<int, int>>> faces = {
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}},
    };
    // A count outside 0 to 9 has no face and gives an empty text, just as 0 does.
    if (n < 0 || n >= static_cast<int>(faces.size())) return {};
    // With radius 10 the centres are 26 apart, which leaves 6 between neighbouring dots.
    const double step = radius * 2.6;
    std::string out;
    for (auto [x, y] : faces[static_cast<size_t>(n)]) {
        out += "<circle cx=\"" + number(x * step) + "\" cy=\"" + number(y * step) + "\" r=\"" +
               number(radius) + "\" fill=\"" + colour + "\"/>";
    }
    return out;
}

}  // namespace zv::clues::drawing
