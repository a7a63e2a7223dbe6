/*
 * Draws one picture of six towers in which each digit of an answer is the number of lit windows in
 * its tower. run() reads the <city> element, checks that the answer is the same in both languages,
 * has six digits and fits the towers, and only then builds the windows and fills the template. A
 * failed check returns before a picture is added.
 */
#include "tools/clues/CityLightsClues.h"

#include <cctype>

#include "tools/clues/ClueDrawing.h"
#include "tools/clues/DataAttributes.h"

namespace zv::clues {

namespace {

constexpr const char* kData = "clues/chat/chat.xml";
constexpr const char* kFolder = "clues/chat/";

}  // namespace

void CityLightsClues::run(CheckContext& context) {
    zv::chatdb::XmlSource source;
    if (!context.loadXml(kData, source)) return;
    const pugi::xml_node city = source.document().child("chat").child("city");
    if (!city) {
        context.error(source.path(), 1, "<chat> has no <city>");
        return;
    }
    DataAttributes a(context, source, city);
    const std::string answerId = a.text("answer");
    const std::string file = a.text("file");
    const std::string templ = a.text("template");
    const std::optional<int> windows = a.integer("windows");
    const std::string* pattern = context.answer(answerId, Lang::Es, source.path(), a.line());
    const std::string* patternEn = context.answer(answerId, Lang::En, source.path(), a.line());
    if (!pattern || !patternEn || !windows) return;
    if (*pattern != *patternEn) {
        a.error("answer " + answerId + " differs between languages, but the picture is one");
        return;
    }
    // One tower per digit, each lit from the bottom: a digit above the windows of a tower could
    // never be seen.
    constexpr int kTowers = 6;
    if (pattern->size() != kTowers) {
        a.error("answer " + answerId + " (" + *pattern + ") must have a digit for each of the " +
                std::to_string(kTowers) + " towers");
        return;
    }
    // The digit test comes first because the subtraction means a count only for digits. With 5
    // windows, 0 leaves a tower dark and 5 lights it fully, while 6 is refused.
    for (char c : *pattern)
        if (!std::isdigit(static_cast<unsigned char>(c)) || c - '0' > *windows) {
            a.error("answer " + answerId + " (" + *pattern + ") lights " + std::string(1, c) +
                    " windows, but a tower has " + std::to_string(*windows));
            return;
        }
    std::string lights, counts;
    for (int t = 0; t < kTowers; ++t) {
        const int lit = (*pattern)[static_cast<size_t>(t)] - '0';
        // Row 0 is the bottom one, so y shrinks as r grows: the third tower (t = 2) has x = 232
        // and its first windows at y = 670 and 612. A digit 3 lights rows 0 to 2, and the others
        // are drawn dark.
        for (int r = 0; r < *windows; ++r)
            lights += "<rect x=\"" + std::to_string(40 + 96 * t) + "\" y=\"" +
                      std::to_string(670 - 58 * r) +
                      "\" width=\"40\" height=\"40\" rx=\"4\" fill=\"" +
                      (r < lit ? "#ffd54a" : "#0e1230") + "\"/>";
        // The same digits go into the alt text, so it can't differ from the picture.
        counts += std::string(t ? ", " : "") + std::to_string(lit);
    }
    SvgTemplate svg;
    if (file.empty() || templ.empty() || !context.loadTemplate(kFolder + templ, svg)) return;
    TemplateValues v;
    v.setMarkup("windows", lights, true);
    ClueImage image;
    image.path = "images/Whatsapp_Imagenes/" + file + ".png";
    image.svg = svg.fill(v, context.diagnostics());
    // The picture is the same in both languages.
    image.alt = {"ciudad de noche: seis torres de " + std::to_string(*windows) + " ventanas",
                 "ventanas encendidas desde abajo, de izquierda a derecha: " + counts,
                 "city at night: six towers of " + std::to_string(*windows) + " windows",
                 "lit windows from the bottom, left to right: " + counts};
    context.add(std::move(image));
}

}  // namespace zv::clues
