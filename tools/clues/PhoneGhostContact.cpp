/*
 * Checks the phone's contacts against the BoxToBox listing. The listing is read first, because its
 * line numbers are what the contact must name; without them the contacts are not even opened.
 * Then, in each language, the names that ghost() accepts are collected, there must be exactly one,
 * and it must contain every listed line.
 */
#include "tools/clues/PhoneGhostContact.h"

#include <sstream>
#include <vector>

namespace zv::clues {

namespace {

constexpr const char* kData = "data/phone/contacts.xml";
constexpr const char* kListing = "clues/boxtobox/boxtobox.xml";

// Matches anywhere in the name, inside longer numbers too: "Bar 212" counts as well.
bool ghost(const std::string& name) {
    return name.find("21") != std::string::npos || name.find("31") != std::string::npos;
}

}  // namespace

void PhoneGhostContact::run(CheckContext& context) {
    zv::chatdb::XmlSource listing;
    if (!context.loadXml(kListing, listing)) return;
    const pugi::xml_node verdad = listing.document().document_element().child("verdad");
    std::vector<std::string> lines;
    std::istringstream in(verdad.attribute("lines").value());
    // The attribute is a list split at whitespace: "21 31" gives two lines to look for.
    for (std::string l; in >> l;)
        lines.push_back(l);
    if (lines.empty()) {
        context.error(listing.path(), listing.lineOf(verdad),
                      "<verdad> names no lines for the phone's ghost contact to point to");
        return;
    }

    zv::chatdb::XmlSource source;
    if (!context.loadXml(kData, source)) return;
    const pugi::xml_node root = source.document().document_element();
    for (Lang lang : kLanguages) {
        std::vector<pugi::xml_node> ghosts;
        for (pugi::xml_node n : root.children(code(lang)))
            if (ghost(n.text().get())) ghosts.push_back(n);
        if (ghosts.size() != 1) {
            // With several matches the error points to the second, the first one too many; with
            // none there is no contact to point to, so it goes to the root.
            const pugi::xml_node at = ghosts.size() > 1 ? ghosts[1] : root;
            context.error(source.path(), source.lineOf(at),
                          std::to_string(ghosts.size()) + " " + code(lang) +
                              " contacts hold \"21\" or \"31\" and would get the ghost picture; "
                              "exactly one must");
            continue;
        }
        const std::string name = ghosts[0].text().get();
        // A plain substring search, with an error of its own for each line the name lacks.
        for (const std::string& l : lines)
            if (name.find(l) == std::string::npos)
                context.error(source.path(), source.lineOf(ghosts[0]),
                              "the ghost contact \"" + name + "\" does not name line " + l +
                                  " of the listing whose red letters spell the maps password");
    }
}

}  // namespace zv::clues
