/*
 * Turns the elements of one XML data file into pictures: run() pairs four element names with the
 * functions that draw them. Each function reads its element's attributes, builds rows or shapes as
 * SVG markup, fills a template with them and hands the context a ClueImage with its alt texts.
 * Where a picture carries an answer, its amounts and counts are taken from that answer, and its
 * red letters are compared with it, so a disagreement becomes an error.
 */
#include "tools/clues/BoxToBoxClues.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "tools/clues/ClueDrawing.h"
#include "tools/clues/DataAttributes.h"

namespace zv::clues {

namespace {

constexpr const char* kData = "clues/boxtobox/boxtobox.xml";
constexpr const char* kFolder = "clues/boxtobox/";

using drawing::number;

// Empty parts between two separators are kept, but a separator at the end adds none: "3,40+" gives
// one part and an empty text gives no parts.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

/// "3,40" -> 340 cents; -1 when the text is not an amount with a comma and two decimals.
int cents(const std::string& amount) {
    const std::size_t comma = amount.find(',');
    // The comma must be the third character from the end: in "3,40" it is at 1 and 4 - 1 = 3. A
    // second comma or a minus sign fails the digit test below, so -1 can't be mistaken for an
    // amount.
    if (comma == std::string::npos || comma == 0 || amount.size() - comma != 3) return -1;
    int value = 0;
    for (std::size_t i = 0; i < amount.size(); ++i) {
        if (i == comma) continue;
        if (!std::isdigit(static_cast<unsigned char>(amount[i]))) return -1;
        value = value * 10 + (amount[i] - '0');
    }
    return value;
}

// The reverse of cents(): 305 gives "5" for the decimals, padded to "05", and so "3,05".
std::string amountText(int c) {
    std::string decimals = std::to_string(c % 100);
    if (decimals.size() < 2) decimals = "0" + decimals;
    return std::to_string(c / 100) + "," + decimals;
}

// Draws one receipt for both languages, so only the Spanish answer is read. Marked items take the
// answer's amounts in document order: with "3,40+1,25" the first marked item shows 3,40 and the
// second 1,25, while unmarked items show their own. Errors in single items are recorded and the
// rest of the receipt is still drawn.
void receipt(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node node) {
    DataAttributes a(context, source, node);
    const std::string answerId = a.text("answer");
    const std::string templ = a.text("template");
    const std::string* typed = context.answer(answerId, Lang::Es, source.path(), a.line());
    if (!typed) return;
    const std::vector<std::string> terms = split(*typed, '+');
    // Every amount is tested before a row is drawn, because a marked amount skips the format test
    // in the loop and goes straight into the total, where a -1 would take a cent off.
    for (const std::string& t : terms)
        if (cents(t) < 0) {
            a.error("answer " + answerId + " must be amounts like 3,40 joined with '+'");
            return;
        }

    std::string rows;
    std::vector<std::string> marked;
    int total = 0;
    std::size_t term = 0;
    double y = 0;
    for (pugi::xml_node item : node.children("item")) {
        DataAttributes ia(context, source, item);
        const std::string name = ia.text("name");
        const bool isMarked = ia.optional("marked") == "true";
        std::string amount = ia.optional("amount");
        if (isMarked) {
            if (term >= terms.size()) {
                ia.error("more marked amounts than answer " + answerId + " adds up (" +
                         std::to_string(terms.size()) + ")");
                // A skipped item neither moves y nor adds to the total, so it leaves no gap in the
                // receipt.
                continue;
            }
            // A marked amount is the calculator's answer: written here it must agree.
            if (!amount.empty() && amount != terms[term])
                ia.error("marked amount " + amount + " disagrees with answer " + answerId +
                         ", whose amount " + std::to_string(term + 1) + " is " + terms[term]);
            // The answer's amount is drawn even after a disagreement, and term moves on so that
            // the next marked item gets the next amount.
            amount = terms[term++];
        } else if (cents(amount) < 0) {
            ia.error("amount \"" + amount + "\" is not an amount like 3,40");
            continue;
        }
        total += cents(amount);
        if (isMarked) {
            // The bar goes in before the texts because SVG paints in document order and it would
            // otherwise cover them. It reaches from 44 above the baseline to 16 below, which
            // leaves 16 between the bars of neighbouring rows 76 apart.
            rows += "<rect x=\"40\" y=\"" + number(y - 44) +
                    "\" width=\"640\" height=\"60\" rx=\"8\" "
                    "fill=\"#FFE45C\" fill-opacity=\"0.85\"/>";
            marked.push_back(name + " " + amount);
        }
        rows += "<text x=\"56\" y=\"" + number(y) + "\">" + xmlEscape(name) + "</text>";
        rows += "<text x=\"664\" y=\"" + number(y) + "\" text-anchor=\"end\">" + amount + "</text>";
        y += 76;
    }
    // Only too few marks can be left to report here: the loop refuses extra ones, so term never
    // passes the number of amounts.
    if (term != terms.size())
        a.error("answer " + answerId + " adds up " + std::to_string(terms.size()) +
                " amounts, but the receipt marks " + std::to_string(term));
    SvgTemplate svg;
    // The template is loaded after the checks, so mistakes in the data are reported even when it
    // can't be loaded.
    if (templ.empty() || !context.loadTemplate(kFolder + templ, svg)) return;
    TemplateValues v;
    v.setMarkup("items", rows, true);
    v.set("total", amountText(total));
    v.set("shop", a.optional("shop"));
    v.set("date", a.optional("date"));
    ClueImage image;
    image.path = "images/clues/boxtobox/receipt.png";
    image.svg = svg.fill(v, context.diagnostics());
    image.alt.push_back("ticket de compra: " + a.optional("shop"));
    for (const std::string& m : marked)
        image.alt.push_back("marcado en amarillo: " + m);
    image.alt.push_back("shopping receipt: " + a.optional("shop"));
    for (const std::string& m : marked)
        image.alt.push_back("marked in yellow: " + m);
    context.add(std::move(image));
}

/// Spots for up to nine things in a drawing of 1000 x 1000, spread so that none hides another.
const double kSpots[9][2] = {{250, 330}, {520, 300}, {780, 360}, {300, 600}, {560, 640},
                             {800, 620}, {220, 850}, {500, 860}, {780, 860}};

// Draws as many things as one digit of the code says. Positions count from 0: with the code 4715,
// cats="2" picks the 1 and draws one cat. A fault in one drawing skips that drawing alone.
void design(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node node) {
    DataAttributes a(context, source, node);
    const std::string answerId = a.text("code");
    const std::string* digits = context.answer(answerId, Lang::Es, source.path(), a.line());
    if (!digits) return;
    struct Drawing {
        const char* kind;
        const char* attribute;  // which digit of the code the drawing counts
        const char* es;
        const char* en;
    };
    for (const Drawing& d :
         {Drawing{"cats", "cats", "gatos", "cats"}, Drawing{"fish", "fish", "peces", "fish"}}) {
        const std::optional<int> position = a.integer(d.attribute);
        if (!position) continue;
        // The range tests must come first, since they keep the index valid for the digit test.
        if (*position < 0 || *position >= static_cast<int>(digits->size()) ||
            !std::isdigit(static_cast<unsigned char>((*digits)[static_cast<size_t>(*position)]))) {
            a.error(std::string(d.attribute) + "=\"" + std::to_string(*position) +
                    "\" is not a digit position of answer " + answerId + " (" + *digits + ")");
            continue;
        }
        // A single digit gives 0 to 9, which is what keeps the loop inside the nine colours and
        // nine spots below. Zero gives a drawing without things.
        const int count = (*digits)[static_cast<size_t>(*position)] - '0';
        SvgTemplate svg;
        if (!context.loadTemplate(std::string(kFolder) + "design_" + d.kind + ".svg", svg))
            continue;
        // Each one a little different (its colour), so that they are counted, not matched.
        static const char* kCoats[] = {"#F08C3A", "#8E8A84", "#5A4A40", "#E9C46A", "#D9762A",
                                       "#6C8EBF", "#C9A27E", "#B85C38", "#9A9A9A"};
        // Spots taken in an order that spreads a few things over the whole drawing; a few
        // are drawn larger.
        static const int kOrder[] = {4, 0, 8, 2, 6, 1, 7, 3, 5};
        const std::string scale = count <= 4 ? "1.5" : "1";
        std::string things;
        for (int i = 0; i < count; ++i) {
            static const double kFew[4][2] = {{290, 420}, {710, 420}, {500, 760}, {250, 760}};
            // Up to four things use their own wider spots, at the larger scale. Five take kOrder's
            // first entries 4, 0, 8, 2, 6, so the first stands at (560, 640) and the second at
            // (250, 330). A change to the limit of four must be made for the scale and for kFew
            // together.
            const double* spot = count <= 4 ? kFew[i] : kSpots[kOrder[i]];
            things += "<use href=\"#thing\" transform=\"translate(" + number(spot[0]) + " " +
                      number(spot[1]) + ") scale(" + scale + ")\" style=\"color:" + kCoats[i] +
                      "\"/>";
        }
        TemplateValues v;
        v.setMarkup("things", things, true);
        ClueImage image;
        image.path = std::string("images/clues/boxtobox/design_") + d.kind + ".png";
        image.svg = svg.fill(v, context.diagnostics());
        image.alt = {std::string("dibujo: ") + d.es + ": " + std::to_string(count),
                     std::string("drawing: ") + d.en + ": " + std::to_string(count)};
        context.add(std::move(image));
    }
}

/// One line of the listing: text with [x] around each red letter.
struct ListingLine {
    std::string markup;  // SVG tspans
    std::string red;     // the red letters, in order
};

// Characters of the same colour are gathered in plain and written as one tspan when the colour
// changes or a red letter comes. For <b>[A]x the result is a "tag" span with <b>, a red A and an
// unclassed x, and red holds "A".
ListingLine listingLine(const std::string& line) {
    // Coloured as a code editor does: tags, comments and text each their own colour, so that
    // the red letters stand out from all three.
    ListingLine out;
    std::string plain, plainClass;
    bool inComment = false, inTag = false;
    auto flush = [&] {
        if (!plain.empty())
            out.markup += (plainClass.empty() ? std::string("<tspan>")
                                              : "<tspan class=\"" + plainClass + "\">") +
                          xmlEscape(plain) + "</tspan>";
        plain.clear();
    };
    auto add = [&](char c, const std::string& cls) {
        if (cls != plainClass) {
            flush();
            plainClass = cls;
        }
        plain += c;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '[' && i + 2 < line.size()) {
            // The marked letter may be one UTF-8 character of several bytes.
            const std::size_t close = line.find(']', i + 1);
            // Up to four bytes fit between the brackets, the length of the longest UTF-8
            // character, so [ab] turns red as well. An empty pair or a longer one falls through
            // and is drawn with its brackets.
            if (close != std::string::npos && close > i + 1 && close - i <= 5) {
                // The text gathered so far must be written first, or it would end up after the red
                // letter.
                flush();
                const std::string letter = line.substr(i + 1, close - i - 1);
                out.markup += "<tspan class=\"red\">" + xmlEscape(letter) + "</tspan>";
                out.red += letter;
                i = close;
                continue;
            }
        }
        // A comment or tag opens before its character is coloured and closes after it, so the
        // delimiters share its colour. Inside a comment a '<' opens no tag.
        if (!inComment && line.compare(i, 4, "<!--") == 0) inComment = true;
        if (!inComment && line[i] == '<') inTag = true;
        add(line[i], inComment ? "comment" : inTag ? "tag" : "");
        // Without i >= 2 the subtraction would wrap around at the start of a line and compare()
        // would throw.
        if (inComment && i >= 2 && line.compare(i - 2, 3, "-->") == 0) inComment = false;
        if (inTag && line[i] == '>') inTag = false;
    }
    flush();
    return out;
}

// Works byte by byte: in the default "C" locale only a to z change, and the bytes of an accented
// UTF-8 letter stay as they are.
std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Draws one listing per language and checks that the red letters of the key lines spell the answer
// in that language, ignoring the case of plain letters. When the answer is missing the spelling
// isn't checked, but the listing is still drawn.
void verdad(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node node) {
    DataAttributes a(context, source, node);
    const std::string answerId = a.text("answer");
    const std::string templ = a.text("template");
    std::vector<int> keyLines;
    // Double spaces leave empty parts, which are dropped. A part that isn't a number becomes 0 and
    // is refused by the range test on the key lines.
    for (const std::string& n : split(a.text("lines"), ' '))
        if (!n.empty()) keyLines.push_back(std::atoi(n.c_str()));
    SvgTemplate svg;
    // A failed load is only remembered, so that both listings are still checked.
    const bool haveTemplate = !templ.empty() && context.loadTemplate(kFolder + templ, svg);
    for (Lang lang : kLanguages) {
        const std::string* word = context.answer(answerId, lang, source.path(), a.line());
        pugi::xml_node listing = node.find_child_by_attribute("listing", "lang", code(lang));
        if (!listing) {
            a.error(std::string("<verdad> has no <listing lang=\"") + code(lang) + "\">");
            continue;
        }
        // The listing starts on the line after <listing> (its first, empty line is dropped).
        const int firstLine = source.lineOf(listing) + 1;
        std::vector<std::string> lines = split(listing.child_value(), '\n');
        if (!lines.empty() && lines.front().find_first_not_of(" \t\r") == std::string::npos)
            lines.erase(lines.begin());
        // Blank lines at the end are all dropped, but only one at the start, so a blank line
        // further down keeps its number and the key lines still match.
        while (!lines.empty() && lines.back().find_first_not_of(" \t\r") == std::string::npos)
            lines.pop_back();
        std::string rows;
        std::vector<std::string> alt;
        std::vector<ListingLine> parsed;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // This name hides the drawing helper number() inside the loop, hence the qualified
            // calls below.
            const int number = static_cast<int>(i) + 1;
            parsed.push_back(listingLine(lines[i]));
            const ListingLine& l = parsed.back();
            const double y = 150 + 36.0 * static_cast<double>(i);
            rows += "<text x=\"24\" y=\"" + drawing::number(y) + "\" class=\"num\">" +
                    std::to_string(number) + "</text>";
            // Without xml:space="preserve" the indentation of the listing would collapse.
            rows += "<text x=\"96\" y=\"" + drawing::number(y) + "\" xml:space=\"preserve\">" +
                    l.markup + "</text>";
            if (!l.red.empty())
                alt.push_back((lang == Lang::Es ? "línea " : "line ") + std::to_string(number) +
                              (lang == Lang::Es ? ", letras rojas: " : ", red letters: ") + l.red);
        }
        // The key lines, in order, spell the answer: each must hold its share of the letters.
        std::string spelled;
        const std::string wanted = word ? upper(*word) : std::string();
        // After the first error the letters no longer line up with the answer, so the flag holds
        // back further spelling errors for this language.
        bool reported = false;
        for (int k : keyLines) {
            if (k < 1 || k > static_cast<int>(lines.size())) {
                a.error("line " + std::to_string(k) + " of lines=\"...\" is not in the " +
                        code(lang) + " listing (" + std::to_string(lines.size()) + " lines)");
                reported = true;
                continue;
            }
            const std::string red = upper(parsed[static_cast<size_t>(k - 1)].red);
            // While nothing is reported, spelled is a beginning of wanted, which keeps the offset
            // in range for compare(). For the answer HOLA, key lines with HO and LA are compared
            // at offsets 0 and 2; letters beyond the end of the answer also count as a mismatch.
            if (word && !reported && wanted.compare(spelled.size(), red.size(), red) != 0) {
                context.error(source.path(), firstLine + k - 1,
                              std::string("the red letters of the ") + code(lang) +
                                  " listing's line " + std::to_string(k) + " read " + red +
                                  ", but answer " + answerId + " (" + *word + ") goes on " +
                                  wanted.substr(std::min(spelled.size(), wanted.size())));
                reported = true;
            }
            spelled += red;
        }
        // Every wrong letter was caught above, so this catches letters that run out early, such as
        // HO for HOLA.
        if (word && !reported && spelled != wanted)
            context.error(source.path(), firstLine,
                          std::string("the red letters of the ") + code(lang) +
                              " listing's lines " + a.optional("lines") + " spell " + spelled +
                              ", but answer " + answerId + " is " + *word);
        if (!haveTemplate) continue;
        TemplateValues v;
        v.setMarkup("lines", rows, true);
        ClueImage image;
        image.path = std::string("images/clues/boxtobox/verdad_") + code(lang) + ".png";
        image.svg = svg.fill(v, context.diagnostics());
        alt.insert(alt.begin(),
                   lang == Lang::Es
                       ? "documento: verdad.html, " + std::to_string(lines.size()) + " líneas"
                       : "document: verdad.html, " + std::to_string(lines.size()) + " lines");
        image.alt = alt;
        context.add(std::move(image));
    }
}

// Draws the same jokes once per language, with no answer to check.
void jokes(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node node) {
    DataAttributes a(context, source, node);
    const std::string templ = a.text("template");
    SvgTemplate svg;
    if (templ.empty() || !context.loadTemplate(kFolder + templ, svg)) return;
    for (Lang lang : kLanguages) {
        std::string rows;
        double y = 0;
        int count = 0;
        for (pugi::xml_node joke : node.children("joke")) {
            DataAttributes ja(context, source, joke);
            const std::string q = ja.text("q", lang), answer = ja.text("a", lang);
            // SVG text doesn't break by itself, so each wrapped line gets its own element and y
            // carries on from one to the next. With one line each, the question is at 0, its
            // answer at 52 and the next question at 160.
            for (const std::string& l : drawing::wrap(q, 44)) {
                rows +=
                    "<text x=\"0\" y=\"" + number(y) + "\" class=\"q\">" + xmlEscape(l) + "</text>";
                y += 46;
            }
            for (const std::string& l : drawing::wrap(answer, 48)) {
                rows += "<text x=\"0\" y=\"" + number(y + 6) + "\" class=\"a\">" + xmlEscape(l) +
                        "</text>";
                y += 44;
            }
            y += 70;
            ++count;
        }
        TemplateValues v;
        v.setMarkup("jokes", rows);
        v.set("title", a.text("title", lang));
        ClueImage image;
        image.path = std::string("images/clues/boxtobox/jokes_") + code(lang) + ".png";
        image.svg = svg.fill(v, context.diagnostics());
        image.alt = {(lang == Lang::Es ? "chistes malos: " : "bad jokes: ") +
                     std::to_string(count)};
        context.add(std::move(image));
    }
}

}  // namespace

// A new kind of element needs a function with the same three parameters and an entry here.
void BoxToBoxClues::run(CheckContext& context) {
    buildDataParts(
        context, kData, "boxtobox",
        {{"receipt", receipt}, {"design", design}, {"verdad", verdad}, {"jokes", jokes}});
}

}  // namespace zv::clues
