/*
 * Builds the weather clip from a list of symbols, pairing each one with the next digit of an
 * answer. The data file gives the answer's id and the order of the symbols, while the digits come
 * from the answer itself. Each accepted symbol becomes a scene drawn from a template, between a
 * title and an end scene. If a template cannot be loaded, the data is still checked in full but no
 * clip is added.
 */
#include "tools/clues/WeatherClip.h"

#include <cctype>
#include <map>

#include "tools/clues/DataAttributes.h"

namespace zv::clues {

namespace {

constexpr const char* kData = "clues/weather/weather.xml";
constexpr const char* kFolder = "clues/weather/";

struct Symbol {
    const char* kind;
    const char* es;
    const char* en;
    const char* skyTop;  // each weather has its own sky
    const char* skyBottom;
};
// The kind is both the value expected in the data file and the id the scene refers to, so
// scene.svg needs an element with each id used here.
const Symbol kSymbols[] = {{"sun", "sol", "sun", "#1F78D1", "#8FD0FF"},
                           {"cloud", "nubes", "clouds", "#4F7FAE", "#A9C4DC"},
                           {"rain", "lluvia", "rain", "#3D5F80", "#8AA3B8"},
                           {"storm", "tormenta", "storm", "#1F2A3C", "#4E5D73"},
                           {"snow", "nieve", "snow", "#5F84AA", "#B4C9DD"},
                           {"wind", "viento", "wind", "#2E8C9E", "#9FD6DE"}};

// Gives a pointer into the constant table, or null for an unknown kind.
const Symbol* symbol(const std::string& kind) {
    for (const Symbol& s : kSymbols)
        if (kind == s.kind) return &s;
    return nullptr;
}

}  // namespace

void WeatherClip::run(CheckContext& context) {
    zv::chatdb::XmlSource source;
    if (!context.loadXml(kData, source)) return;
    const pugi::xml_node root = source.document().child("clip");
    if (!root) {
        context.error(source.path(), 1, "the root element must be <clip>");
        return;
    }
    DataAttributes ra(context, source, root);
    const std::string answerId = ra.text("answer");
    const std::string* digits = context.answer(answerId, Lang::Es, source.path(), ra.line());
    const std::string* digitsEn = context.answer(answerId, Lang::En, source.path(), ra.line());
    if (!digits || !digitsEn) return;
    if (*digits != *digitsEn) {
        ra.error("answer " + answerId + " differs between languages, but the clip is one");
        return;
    }
    // Symbols take the answer one char at a time, which would cut a character of several bytes in
    // pieces.
    for (char c : *digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            ra.error("answer " + answerId + " must be digits to draw beside the symbols");
            return;
        }

    SvgTemplate scene, title, end;
    // Loading stops at the first template that fails. The result is kept rather than returned on,
    // so that the symbols below are checked either way.
    const bool haveTemplates = context.loadTemplate(std::string(kFolder) + "scene.svg", scene) &&
                               context.loadTemplate(std::string(kFolder) + "title.svg", title) &&
                               context.loadTemplate(std::string(kFolder) + "end.svg", end);
    ClueVideo clip;
    clip.path = "video/weather.webm";
    clip.fade = 0.3;
    if (haveTemplates) clip.scenes.push_back({title.fill({}, context.diagnostics()), 0.9});
    std::map<std::string, int> seen;
    // Counts the symbols accepted so far, which is also the position of the next digit. Unknown
    // and repeated kinds leave it alone, so they use up no digit.
    std::size_t index = 0;
    std::string spoken, dicho;
    for (pugi::xml_node s : root.children("symbol")) {
        DataAttributes a(context, source, s);
        const std::string kind = a.text("kind");
        const Symbol* sym = symbol(kind);
        if (!sym) {
            a.error("kind=\"" + kind +
                    "\" is not a weather symbol (sun, cloud, rain, storm, snow, "
                    "wind)");
            continue;
        }
        if (auto it = seen.find(kind); it != seen.end()) {
            a.error("the " + kind + " already appears at line " + std::to_string(it->second));
            continue;
        }
        seen[kind] = a.line();
        // Guards the digit lookup below; the symbols after this one are not looked at.
        if (index >= digits->size()) {
            a.error("more symbols than answer " + answerId + " (" + *digits + ") has digits");
            break;
        }
        const std::string digit(1, (*digits)[index]);
        // A digit written beside its symbol in the data file must be the answer's.
        if (a.has("digit") && a.optional("digit") != digit)
            a.error("the " + kind + " shows digit " + a.optional("digit") + ", but digit " +
                    std::to_string(index + 1) + " of answer " + answerId + " (" + *digits +
                    ") is " + digit);
        // From here on index is the current symbol's number counted from 1, which is why the dots
        // below compare it with i + 1.
        ++index;
        spoken += std::string(spoken.empty() ? "" : ", ") + sym->en + " " + digit;
        dicho += std::string(dicho.empty() ? "" : ", ") + sym->es + " " + digit;
        if (!haveTemplates) continue;
        TemplateValues v;
        // The digit and the symbol are marked as required, so a scene template without a hole for
        // either is reported; the sky and the dots are not.
        v.set("digit", digit, true);
        v.set("skyTop", sym->skyTop);
        v.set("skyBottom", sym->skyBottom);
        v.setMarkup("symbol", std::string("<use href=\"#") + kind + "\"/>", true);
        // Where the clip is: one dot per symbol, the current one lit.
        std::string progress;
        // The dots are 90 apart and centred on x = 540. Four digits start at 540 - 45 * 3 = 405
        // and go on to 495, 585 and 675. The casts keep the sum signed.
        for (std::size_t i = 0; i < digits->size(); ++i)
            progress += "<circle cx=\"" +
                        std::to_string(540 - 45 * (static_cast<int>(digits->size()) - 1) +
                                       90 * static_cast<int>(i)) +
                        "\" cy=\"1660\" r=\"" + (i + 1 == index ? "20" : "14") +
                        "\" fill=\"#FFFFFF\" fill-opacity=\"" + (i + 1 == index ? "1" : "0.4") +
                        "\"/>";
        v.setMarkup("progress", progress);
        clip.scenes.push_back({scene.fill(v, context.diagnostics()), 1.15});
    }
    // Skipped symbols count as missing here: with four digits and four symbols, one of them a
    // repeat, index ends at 3 and this error joins the one for the repeat.
    if (index < digits->size())
        ra.error("answer " + answerId + " (" + *digits + ") has " + std::to_string(digits->size()) +
                 " digits, but the clip shows " + std::to_string(index) + " symbols");
    if (!haveTemplates) return;
    clip.scenes.push_back({end.fill({}, context.diagnostics()), 1.0});
    // English comes first, then Spanish. Sun and rain with digits 4 and 7 give "sun 4, rain 7" and
    // "sol 4, lluvia 7", so the text tells the same answer as the pictures.
    clip.alt = {"weather clip: " + spoken, "vídeo del tiempo: " + dicho};
    context.add(std::move(clip));
}

}  // namespace zv::clues
