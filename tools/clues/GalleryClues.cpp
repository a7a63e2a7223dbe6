/*
 * Checks the gallery's XML against the answers it names and adds the pictures drawn from it: a
 * city photo per letter and a whiteboard, each once per language. The entry point loads the XML
 * and hands the same source to the photo half and then to the whiteboard half. Both read
 * attributes through DataAttributes, report mismatches to the context, fill an SVG template and
 * pass the image on. The halves don't depend on each other: an error in the photos still leaves
 * the whiteboard to be checked.
 */
#include "tools/clues/GalleryClues.h"

#include <cctype>
#include <map>

#include "tools/clues/ClueDrawing.h"
#include "tools/clues/DataAttributes.h"

namespace zv::clues {

namespace {

constexpr const char* kData = "clues/gallery/gallery.xml";
constexpr const char* kFolder = "clues/gallery/";

// Takes a plain char and knows just ASCII digits, so it needs neither the cast nor the locale that
// std::isdigit depends on.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Photo and letter are tied by the dots, not by the order in the XML: with the word ROMA, the
// photo with dots="3" gets M, wherever it stands.
void cityPhotos(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node root) {
    DataAttributes rootAttributes(context, source, root);
    const std::string answerId = rootAttributes.text("letters");
    const int rootLine = rootAttributes.line();
    std::map<Lang, std::string> letters;
    for (Lang lang : kLanguages) {
        // Both languages are needed for the comparison below, so one missing answer ends the photo
        // check.
        const std::string* value = context.answer(answerId, lang, source.path(), rootLine);
        if (!value) return;
        std::string upper;
        for (char c : *value) {
            // The cast matters: std::isalpha is undefined for a negative char, and the bytes of an
            // accented UTF-8 letter can be negative.
            if (!std::isalpha(static_cast<unsigned char>(c))) {
                context.error(source.path(), rootLine,
                              "answer " + answerId + " must be plain letters to hide in photos");
                return;
            }
            upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        letters[lang] = upper;
    }
    if (letters[Lang::Es] != letters[Lang::En]) {
        context.error(source.path(), rootLine,
                      "answer " + answerId +
                          " differs between languages, but the photos are "
                          "the same letters in both");
        return;
    }
    // Both languages hold the same capitals from here on, so either entry could serve.
    const std::string& word = letters[Lang::Es];

    std::map<int, int> dotsLine;  // dots -> line of the photo that has them
    int shown = 0;
    for (pugi::xml_node photo : root.children("photo")) {
        DataAttributes a(context, source, photo);
        // Counted before the tests, so a photo that is rejected below still counts towards the
        // total compared after the loop.
        ++shown;
        const std::string file = a.text("file");
        const std::string templ = a.text("template");
        const std::string place = a.text("place");
        const std::optional<int> dots = a.integer("dots");
        if (!dots) continue;
        // Must come before the indexing of word below, which relies on 1 <= dots <= word.size().
        if (*dots < 1 || *dots > static_cast<int>(word.size())) {
            a.error("dots=\"" + std::to_string(*dots) + "\" is outside 1.." +
                    std::to_string(word.size()) + ": answer " + answerId + " has " +
                    std::to_string(word.size()) + " letters");
            continue;
        }
        // The first photo with a number keeps it; a later one is reported and not drawn.
        if (auto seen = dotsLine.find(*dots); seen != dotsLine.end()) {
            a.error("two photos have " + std::to_string(*dots) + " dots (the other at line " +
                    std::to_string(seen->second) + "): the letters could not be put in order");
            continue;
        }
        dotsLine[*dots] = a.line();
        // Dots count from 1, the string from 0. The letter is a capital, so a lower-case letter
        // attribute is reported as a mismatch; the image is drawn with the answer's letter all the
        // same.
        const std::string letter(1, word[static_cast<size_t>(*dots - 1)]);
        // A letter written in the data file must be the answer's, or the photo would lie.
        if (a.has("letter") && a.optional("letter") != letter)
            a.error("letter=\"" + a.optional("letter") + "\" disagrees with answer " + answerId +
                    ", whose letter " + std::to_string(*dots) + " is " + letter);
        SvgTemplate svg;
        // Skips just the drawing: the dots and letter of this photo have been checked by now.
        if (file.empty() || templ.empty() || !context.loadTemplate(kFolder + templ, svg)) continue;
        for (Lang lang : kLanguages) {
            // The values are the same in both languages, the place included; the images differ in
            // file suffix and in the labels of the alt text.
            TemplateValues v;
            v.set("letter", letter, true);
            v.setMarkup("dots", drawing::badgeDots(*dots, 13, "#1E1F24"), true);
            v.set("place", place);
            ClueImage image;
            image.path = "images/clues/gallery/" + file + "_" + code(lang) + ".png";
            image.svg = svg.fill(v, context.diagnostics());
            if (lang == Lang::Es)
                image.alt = {"foto: " + place, "letra: " + letter,
                             "puntos: " + std::to_string(*dots)};
            else
                image.alt = {"photo: " + place, "letter: " + letter,
                             "dots: " + std::to_string(*dots)};
            context.add(std::move(image));
        }
    }
    // Together with the range and duplicate tests this proves the set complete: as many photos as
    // letters, with no number out of range or used twice, leave no letter without a photo.
    if (shown != static_cast<int>(word.size()))
        context.error(source.path(), rootLine,
                      std::to_string(shown) + " city photos, but answer " + answerId + " has " +
                          std::to_string(word.size()) + " letters");
}

void whiteboard(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node node) {
    DataAttributes a(context, source, node);
    const std::string answerId = a.text("code");
    const std::string file = a.text("file");
    const std::string templ = a.text("template");
    const std::string* digits = context.answer(answerId, Lang::Es, source.path(), a.line());
    const std::string* codeEn = context.answer(answerId, Lang::En, source.path(), a.line());
    // Tested after both lookups, so a miss in Spanish does not keep the English answer from being
    // looked up.
    if (!digits || !codeEn) return;
    // The board reads: first digit | cats | fish | fish - cats - cats.
    if (*digits != *codeEn || digits->size() != 4 || !isDigit((*digits)[0]) ||
        !isDigit((*digits)[1]) || !isDigit((*digits)[2]) || !isDigit((*digits)[3])) {
        a.error("answer " + answerId + " must be the same four digits in both languages");
        return;
    }
    // The test above has made sure of four ASCII digits, so each subtraction gives 0 to 9.
    const int cats = (*digits)[1] - '0', fish = (*digits)[2] - '0', last = (*digits)[3] - '0';
    // For 4262 cats is 2 and fish is 6, and 6 - 2 - 2 = 2 matches the last digit; 4263 is refused.
    // A negative result, as with 1521 (2 - 5 - 5 = -8), can match no digit.
    if (fish - cats - cats != last) {
        a.error("answer " + answerId + " is " + *digits +
                ", but the board's last box is fish - cats - cats = " + std::to_string(fish) +
                " - " + std::to_string(cats) + " - " + std::to_string(cats) + " = " +
                std::to_string(fish - 2 * cats));
        return;
    }
    SvgTemplate svg;
    if (file.empty() || templ.empty() || !context.loadTemplate(kFolder + templ, svg)) return;
    for (Lang lang : kLanguages) {
        TemplateValues v;
        // Of the code, the template is given the first digit alone. The other boxes are named by
        // their pictures in the alt text, which does not give away their digits.
        v.set("first", std::string(1, (*digits)[0]), true);
        v.set("title", lang == Lang::Es ? "BRILLO" : "BRIGHTNESS");
        ClueImage image;
        image.path = "images/clues/gallery/" + file + "_" + code(lang) + ".png";
        image.svg = svg.fill(v, context.diagnostics());
        if (lang == Lang::Es)
            image.alt = {"pizarra: BRILLO = cuatro casillas",
                         std::string("casilla 1: ") + (*digits)[0], "casilla 2: una cara de gato",
                         "casilla 3: un pez", "casilla 4: pez − gato − gato"};
        else
            image.alt = {"whiteboard: BRIGHTNESS = four boxes",
                         std::string("box 1: ") + (*digits)[0], "box 2: a cat face",
                         "box 3: a fish", "box 4: fish − cat − cat"};
        context.add(std::move(image));
    }
}

}  // namespace

void GalleryClues::run(CheckContext& context) {
    zv::chatdb::XmlSource source;
    if (!context.loadXml(kData, source)) return;
    const pugi::xml_node root = source.document().child("gallery");
    if (!root) {
        context.error(source.path(), 1, "the root element must be <gallery>");
        return;
    }
    cityPhotos(context, source, root);
    // child() returns the first match, so a second whiteboard element would not be looked at.
    if (pugi::xml_node board = root.child("whiteboard"))
        whiteboard(context, source, board);
    else
        context.error(source.path(), source.lineOf(root), "<gallery> has no <whiteboard>");
}

}  // namespace zv::clues
