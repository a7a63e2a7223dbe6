/*
 * Checks that, in each language, some inbox message gives the answer RECETAS_USUARIO as a number
 * of its own. For every EmailItem the body is picked in that language and searched for the number.
 * One match is enough, and the check does not care which message holds it.
 */
#include "tools/clues/MailClues.h"

#include <cctype>

#include "tools/clues/DataAttributes.h"

namespace zv::clues {

namespace {

constexpr const char* kData = "data/email/messages.xml";
constexpr const char* kUserAnswer = "RECETAS_USUARIO";

// True when `text` holds `number` with no digit right before or after it.
bool holdsNumber(const std::string& text, const std::string& number) {
    // Searching on from the next character keeps later hits in reach. For 12 in "512 12", the hit
    // at index 1 is refused because of the 5 before it, and the one at index 4 is accepted.
    for (std::size_t at = text.find(number); at != std::string::npos;
         at = text.find(number, at + 1)) {
        const bool before = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
        const std::size_t end = at + number.size();
        const bool after = end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]));
        if (!before && !after) return true;
    }
    return false;
}

// The body of a message in `lang`: an attribute of <contenido> or its <es>/<en> element.
std::string body(pugi::xml_node message, Lang lang) {
    const pugi::xml_node contenido = message.child("contenido");
    // An attribute that exists wins, even when empty. Missing nodes read as empty text in pugixml,
    // so a message without contenido needs no test of its own.
    if (const pugi::xml_attribute a = contenido.attribute(code(lang))) return a.value();
    return contenido.child(code(lang)).text().get();
}

}  // namespace

void MailClues::run(CheckContext& context) {
    zv::chatdb::XmlSource source;
    if (!context.loadXml(kData, source)) return;
    const pugi::xml_node root = source.document().document_element();
    const int rootLine = source.lineOf(root);
    for (Lang lang : kLanguages) {
        const std::string* user = context.answer(kUserAnswer, lang, source.path(), rootLine);
        if (!user) continue;
        bool found = false;
        for (pugi::xml_node m : root.children("EmailItem"))
            found = found || holdsNumber(body(m, lang), *user);
        if (!found)
            context.error(source.path(), rootLine,
                          std::string("no message's ") + code(lang) + " body gives answer " +
                              kUserAnswer + " (" + *user + "), the recipes login's user number");
    }
}

}  // namespace zv::clues
