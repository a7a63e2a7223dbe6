#include "tools/clues/DocumentsClues.h"

#include <cctype>
#include <map>
#include <sstream>
#include <vector>

#include "tools/clues/ClueDrawing.h"
#include "tools/clues/DataAttributes.h"
#include "tools/clues/TaskColours.h"

namespace zv::clues {

namespace {

constexpr const char* kData = "clues/documents/documents.xml";
constexpr const char* kFolder = "clues/documents/";

using drawing::number;

/// The UTF-8 characters of a text.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: "7" is one byte, "ñ" (C3 B1) two and "→" (E2 86 92)
        // three. The text must be valid UTF-8, as a stray continuation byte would be taken for the
        // start of a two-byte character.
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

/// The calculator app's screen must type what the instructions say: every key of the layout
/// that types something other than its label is in the instructions, with the same character,
/// and every key of the instructions is on the screen.
void calculatorLayout(CheckContext& context, const std::map<std::string, std::string>& typesOf,
                      const std::map<std::string, int>& labelLine,
                      const std::filesystem::path& instructions) {
    constexpr const char* kLayout = "layouts/apps/calculator.xml";
    if (!std::filesystem::exists(context.content() / kLayout)) return;  // not built yet
    zv::chatdb::XmlSource layout;
    if (!context.loadXml(kLayout, layout)) return;
    std::map<std::string, bool> onScreen;
    // Each CalculadoraChar sits inside its key, so its parent is searched for the first Text below
    // it, which holds the label. pugixml gives empty strings for missing nodes and attributes, so
    // a key without a Text gets an empty label.
    for (const pugi::xpath_node& found : layout.document().select_nodes("//CalculadoraChar")) {
        const pugi::xml_node key = found.node().parent();
        const std::string types = found.node().attribute("caracter").value();
        const pugi::xml_node text =
            key.find_node([](const pugi::xml_node& n) { return std::string(n.name()) == "Text"; });
        const std::string label = text.attribute("text").value();
        const int line = layout.lineOf(found.node());
        onScreen[label] = true;
        auto it = typesOf.find(label);
        // A key that types its own label needs no instruction: "7" typing "7" passes, while "7"
        // typing "T" must be listed with that same character.
        if (it == typesOf.end()) {
            if (label != types)
                context.error(layout.path(), line,
                              "the key \"" + label + "\" types \"" + types +
                                  "\", but the calculator instructions do not say so");
        } else if (it->second != types) {
            context.error(layout.path(), line,
                          "the key \"" + label + "\" types \"" + types +
                              "\", but the calculator instructions say \"" + it->second + "\"");
        }
    }
    // The other direction: labels in the instructions that no screen key had. at() finds a line
    // for each, because calculator() fills typesOf and labelLine together.
    for (const auto& [label, types] : typesOf)
        if (!onScreen.count(label))
            context.error(instructions, labelLine.at(label),
                          "the instructions explain a key \"" + label +
                              "\" that the calculator screen does not have");
}

void calculator(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node node) {
    DataAttributes a(context, source, node);
    const std::string answerId = a.text("answer");
    const std::string templ = a.text("template");
    // One answer serves the pictures of every language. When it is missing, only the comparisons
    // with it are skipped; the key list and the screen are still checked.
    const std::string* typed = context.answer(answerId, Lang::Es, source.path(), a.line());
    std::map<std::string, std::string> typesOf;  // key label -> what it types
    std::map<std::string, std::string> keyFor;   // typed character -> key label
    std::map<std::string, int> labelLine, typedLine;
    std::vector<std::pair<std::string, std::string>> keys;
    for (pugi::xml_node key : node.children("key")) {
        DataAttributes k(context, source, key);
        const std::string label = k.text("label");
        const std::string types = k.text("types");
        if (label.empty() || types.empty()) continue;
        // A key that repeats a label or a typed character is left out of all the maps, so typesOf
        // and keyFor stay exact inverses of each other.
        if (auto seen = labelLine.find(label); seen != labelLine.end()) {
            k.error("the key \"" + label + "\" is listed twice (also at line " +
                    std::to_string(seen->second) + ")");
            continue;
        }
        if (auto seen = typedLine.find(types); seen != typedLine.end()) {
            k.error("two keys type \"" + types + "\" (the other at line " +
                    std::to_string(seen->second) + "): a player could not tell which to press");
            continue;
        }
        labelLine[label] = typedLine[types] = k.line();
        typesOf[label] = types;
        keyFor[types] = label;
        keys.emplace_back(label, types);
    }
    if (typed) {
        std::string presses;
        // Looked up one character at a time, so a key that types two characters at once cannot
        // supply either of them. A character without a key is recorded and the rest are still
        // checked.
        for (const std::string& c : characters(*typed)) {
            auto it = keyFor.find(c);
            if (it == keyFor.end()) {
                a.error("no key types \"" + c + "\", which answer " + answerId + " (" + *typed +
                        ") needs");
                continue;
            }
            presses += (presses.empty() ? "" : " ") + it->second;
        }
        // A key sequence written down must type the answer.
        if (a.has("presses")) {
            std::string result;
            std::istringstream in(a.optional("presses"));
            std::string label;
            // Labels are split at white space and an unknown one types "?". With key 1 typing A
            // and key 2 typing B, "1 2" gives "AB" and "1 9" gives "A?", which the error message
            // then shows.
            while (in >> label) {
                auto it = typesOf.find(label);
                result += it == typesOf.end() ? "?" : it->second;
            }
            if (result != *typed)
                a.error("presses=\"" + a.optional("presses") + "\" types " + result +
                        ", but answer " + answerId + " is " + *typed);
        }
    }
    // Done before the template is loaded, so a missing template does not hide disagreements with
    // the screen.
    calculatorLayout(context, typesOf, labelLine, source.path());
    SvgTemplate svg;
    if (templ.empty() || !context.loadTemplate(kFolder + templ, svg)) return;
    for (Lang lang : kLanguages) {
        std::string rows;
        std::vector<std::string> alt = {a.text("title", lang)};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Three keys to a row: key 4, counted from 0, has column 1 and row 1, so x = 380 and y
            // = 570. y is the baseline of the label, and the key's box reaches from 70 above it to
            // 30 below.
            const double x = 90 + 290.0 * static_cast<double>(i % 3);
            const double y = 420 + 150.0 * static_cast<double>(i / 3);
            rows += "<g transform=\"translate(" + number(x) + " " + number(y) +
                    ")\">"
                    "<rect x=\"0\" y=\"-70\" width=\"110\" height=\"100\" rx=\"18\" class=\"key\"/>"
                    "<text x=\"55\" y=\"0\" class=\"label\">" +
                    xmlEscape(keys[i].first) +
                    "</text><text x=\"132\" y=\"-2\" class=\"arrow\">→</text>"
                    "<text x=\"186\" y=\"0\" class=\"types\">" +
                    xmlEscape(keys[i].second) + "</text></g>";
            alt.push_back((lang == Lang::Es ? "la tecla " : "key ") + keys[i].first +
                          (lang == Lang::Es ? " escribe " : " types ") + keys[i].second);
        }
        TemplateValues v;
        v.setMarkup("keys", rows, true);
        v.set("title", a.text("title", lang));
        v.setMarkup("note", drawing::textLines(a.text("note", lang), 50, 60, 200, 46,
                                               "font-size=\"34\" fill=\"#4A4F5A\""));
        // (n + 2) / 3 rounds the number of rows up, and one less is the index of the last row.
        // Seven keys fill three rows: the last baseline is 720, its box ends at 750 and the footer
        // starts at 830.
        const double footerY = 420 + 150.0 * static_cast<double>((keys.size() + 2) / 3 - 1) + 110;
        v.setMarkup("footer", drawing::textLines(a.text("footer", lang), 50, 60, footerY, 44,
                                                 "font-size=\"34\" fill=\"#4A4F5A\""));
        ClueImage image;
        image.path = std::string("images/clues/documents/calculator_") + code(lang) + ".png";
        image.svg = svg.fill(v, context.diagnostics());
        image.alt = alt;
        context.add(std::move(image));
    }
}

void tickets(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node node) {
    DataAttributes a(context, source, node);
    const std::string answerId = a.text("answer");
    const std::string passenger = a.text("passenger");
    const std::string templ = a.text("template");
    const std::string* password = context.answer(answerId, Lang::Es, source.path(), a.line());
    if (password) {
        // Case is ignored and spaces are dropped from the passenger only: "AB Cd" matches the
        // answer "abcd", but an answer that holds a space itself cannot match. The cast to
        // unsigned char is needed because toupper is undefined for other negative values than EOF.
        std::string joined, wanted;
        for (char c : passenger)
            if (c != ' ') joined += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (char c : *password)
            wanted += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (joined != wanted)
            a.error("passenger=\"" + passenger + "\" without spaces is not answer " + answerId +
                    " (" + *password + ")");
    }
    SvgTemplate svg;
    if (templ.empty() || !context.loadTemplate(kFolder + templ, svg)) return;
    for (Lang lang : kLanguages) {
        TemplateValues v;
        v.set("passenger", passenger, true);
        v.setMarkup("gateNote", drawing::textLines(a.text("gateNote", lang), 34, 420, 1150, 32,
                                                   "font-size=\"24\" fill=\"#6B7280\""));
        // These fields are read per language, as name.es or name.en, and the next group without a
        // language. Moving a field from one group to the other means renaming its attributes in
        // the data file.
        for (const char* field : {"passengerLabel", "to", "date", "oneWay", "flightLabel",
                                  "seatLabel", "dateLabel", "timeLabel", "title"})
            v.set(field, a.text(field, lang));
        for (const char* field : {"from", "flight", "seat", "time", "fromCode", "toCode"})
            v.set(field, a.text(field));
        ClueImage image;
        image.path = std::string("images/clues/documents/tickets_") + code(lang) + ".png";
        image.svg = svg.fill(v, context.diagnostics());
        // The data in the alt lines comes from the same attributes as the drawing, so a change
        // reaches both. The fixed words are written here, so a new line has to be added to both
        // branches.
        if (lang == Lang::Es)
            image.alt = {"tarjeta de embarque",
                         "pasajero: " + passenger,
                         a.text("from") + " → " + a.text("to", lang),
                         a.text("date", lang) + ", " + a.text("time"),
                         "vuelo " + a.text("flight") + ", asiento " + a.text("seat"),
                         a.text("oneWay", lang)};
        else
            image.alt = {"boarding pass",
                         "passenger: " + passenger,
                         a.text("from") + " → " + a.text("to", lang),
                         a.text("date", lang) + ", " + a.text("time"),
                         "flight " + a.text("flight") + ", seat " + a.text("seat"),
                         a.text("oneWay", lang)};
        context.add(std::move(image));
    }
}

void shortcuts(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node node) {
    DataAttributes a(context, source, node);
    const std::string templ = a.text("template");
    SvgTemplate svg;
    if (templ.empty() || !context.loadTemplate(kFolder + templ, svg)) return;
    for (Lang lang : kLanguages) {
        std::string rows;
        double y = 0;
        int count = 0;
        for (pugi::xml_node s : node.children("shortcut")) {
            DataAttributes sa(context, source, s);
            rows += "<rect x=\"0\" y=\"" + number(y - 50) +
                    "\" width=\"360\" height=\"70\" rx=\"14\" "
                    "class=\"keys\"/><text x=\"180\" y=\"" +
                    number(y) + "\" class=\"k\">" + xmlEscape(sa.text("keys")) +
                    "</text><text x=\"400\" y=\"" + number(y) + "\" class=\"what\">" +
                    xmlEscape(sa.text("does", lang)) + "</text>";
            // Each row is 104 lower, and its box runs from 50 above the baseline to 20 below: the
            // first spans -50 to 20, the next 54 to 124.
            y += 104;
            ++count;
        }
        TemplateValues v;
        v.setMarkup("rows", rows);
        v.set("title", a.text("title", lang));
        ClueImage image;
        image.path = std::string("images/clues/documents/shortcuts_") + code(lang) + ".png";
        image.svg = svg.fill(v, context.diagnostics());
        image.alt = {(lang == Lang::Es ? "atajos de teclado: " : "keyboard shortcuts: ") +
                     std::to_string(count)};
        context.add(std::move(image));
    }
}

std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> out;
    std::string item;
    std::istringstream in(text);
    // Only spaces are trimmed. "a, b" gives "a" and "b", and "a,,b" keeps an empty item in the
    // middle; an empty text gives no items, and a trailing comma adds none.
    while (std::getline(in, item, ',')) {
        const std::size_t b = item.find_first_not_of(' ');
        const std::size_t e = item.find_last_not_of(' ');
        out.push_back(b == std::string::npos ? "" : item.substr(b, e - b + 1));
    }
    return out;
}

void todo(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node node) {
    DataAttributes a(context, source, node);
    const std::string answerId = a.text("answer");
    const std::string templ = a.text("template");
    SvgTemplate svg;
    // A template that does not load only stops the drawing further down; the answer, its colours
    // and the places are still checked.
    const bool haveTemplate = !templ.empty() && context.loadTemplate(kFolder + templ, svg);
    std::vector<pugi::xml_node> tasks;
    for (pugi::xml_node t : node.children("task"))
        tasks.push_back(t);
    for (Lang lang : kLanguages) {
        const std::string* answer = context.answer(answerId, lang, source.path(), a.line());
        if (!answer) return;
        const std::vector<std::string> names = commaList(*answer);
        std::vector<int> colourOf;
        // Turns each name into its index in the colour table, with -1 for not found. The match is
        // exact, including case. The bound of 4 returns in the legend loop below, so the two have
        // to change together with the table.
        for (const std::string& n : names) {
            int found = -1;
            for (int c = 0; c < 4; ++c)
                if (n == (lang == Lang::Es ? kColours[c].es : kColours[c].en)) found = c;
            if (found < 0) {
                a.error("answer " + answerId + " names the colour \"" + n +
                        "\", which is not one of the task colours");
                return;
            }
            colourOf.push_back(found);
        }
        // Colour i belongs to task i in file order, and colourOf is indexed by task below, so
        // unequal counts have to end the part here.
        if (names.size() != tasks.size()) {
            a.error("answer " + answerId + " gives " + std::to_string(names.size()) +
                    " colours, but there are " + std::to_string(tasks.size()) + " tasks");
            return;
        }
        // Shown in a shuffled order, so the picture cannot be copied top to bottom.
        std::vector<int> shownAt(tasks.size(), -1);
        std::string rows;
        std::vector<std::string> alt(tasks.size());
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            DataAttributes ta(context, source, tasks[i]);
            const std::optional<int> place = ta.integer("place");
            const std::string icon = ta.text("icon");
            const std::string label = ta.text("name", lang);
            if (!place) continue;
            // The range is tested before the place is used as an index. A taken place no longer
            // holds -1, so with four tasks a second place="2" is an error.
            if (*place < 1 || *place > static_cast<int>(tasks.size()) ||
                shownAt[static_cast<size_t>(*place - 1)] >= 0) {
                ta.error("place=\"" + std::to_string(*place) + "\" is not a free place from 1 to " +
                         std::to_string(tasks.size()));
                continue;
            }
            shownAt[static_cast<size_t>(*place - 1)] = static_cast<int>(i);
            // The colour follows the file order and the position follows place: the second task
            // with place 5 gets the second colour of the answer but is drawn fifth.
            const TaskColour& colour = kColours[colourOf[i]];
            const int p = *place - 1;
            // Place 5 is p = 4, column 1 and row 1, so x = 360 and y = 630. Cards are 280 by 300,
            // which leaves gaps of 20 and 30.
            const double x = 60 + 300.0 * (p % 3), y = 300 + 330.0 * (p / 3);
            rows += "<g transform=\"translate(" + number(x) + " " + number(y) +
                    ")\">"
                    "<rect width=\"280\" height=\"300\" rx=\"28\" class=\"card\"/>"
                    "<rect x=\"70\" y=\"30\" width=\"140\" height=\"140\" rx=\"36\" fill=\"" +
                    colour.hex + "\"/><use href=\"#" + icon +
                    "\" x=\"80\" y=\"40\"/>"
                    "<circle cx=\"232\" cy=\"46\" r=\"30\" class=\"signdisc\"/><text x=\"232\" "
                    "y=\"58\" class=\"sign\" fill=\"" +
                    colour.hex + "\">" + colour.sign + "</text>" +
                    drawing::textLines(label, 14, 140, label.size() > 15 ? 226 : 244, 34,
                                       "class=\"name\"") +
                    "</g>";
            // Stored by place, so the alt lines follow the picture row by row and not the file.
            alt[static_cast<size_t>(p)] =
                label + ": " + (lang == Lang::Es ? colour.es : colour.en) + " " + colour.sign;
        }
        if (!haveTemplate) continue;
        TemplateValues v;
        v.setMarkup("tasks", rows, true);
        v.set("title", a.text("title", lang));
        // The legend: each colour's sign, drawn in that colour, with its name.
        std::string legend;
        double x = 60;
        for (int c = 3; c >= 0; --c) {
            const std::string name = lang == Lang::Es ? kColours[c].es : kColours[c].en;
            legend += "<text x=\"" + number(x) +
                      "\" y=\"214\" font-size=\"38\" font-weight=\"bold\" "
                      "fill=\"" +
                      std::string(kColours[c].hex) + "\">" + kColours[c].sign +
                      "</text><text x=\"" + number(x + 46) +
                      "\" y=\"212\" font-size=\"34\" "
                      "fill=\"#4A4F5A\">" +
                      name + "</text>";
            // The step grows with the name's length in bytes: four bytes add 60 + 96 + 40 = 196,
            // so after such a first name the second sign stands at 256.
            x += 60 + 24.0 * static_cast<double>(name.size()) + 40;
        }
        v.setMarkup("legend", legend);
        ClueImage image;
        image.path = std::string("images/clues/documents/todo_") + code(lang) + ".png";
        image.svg = svg.fill(v, context.diagnostics());
        image.alt = alt;
        context.add(std::move(image));
    }
}

}  // namespace

void DocumentsClues::run(CheckContext& context) {
    buildDataParts(context, kData, "documents",
                   {{"calculator", calculator},
                    {"tickets", tickets},
                    {"shortcuts", shortcuts},
                    {"todo", todo}});
}

}  // namespace zv::clues
