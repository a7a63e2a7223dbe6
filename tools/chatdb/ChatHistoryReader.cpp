/*
 * Turns each row element of the history document into a HistoryRow and reports what is missing or
 * malformed in its XML. Whether the values make sense together is left to ChatHistoryCheck. Fields
 * that could not be read stay empty in the row, so the remaining ones are still examined in the
 * same run. Rows come back in document order, with repeated or out-of-range ids still among them.
 */
#include "tools/chatdb/ChatHistoryReader.h"

#include <cstring>

#include "tools/chatdb/IntegerText.h"
#include "tools/chatdb/XmlSource.h"

namespace zv::chatdb {
namespace {

// Returns nothing both for a missing attribute and for one that is not a whole number. Either case
// is reported here, so callers can store the result without a message of their own.
std::optional<int> integerAttribute(const XmlSource& source, const pugi::xml_node& row,
                                    const char* name, Diagnostics& diagnostics) {
    const pugi::xml_attribute attribute = row.attribute(name);
    if (!attribute) {
        diagnostics.error(source.path(), source.lineOf(row),
                          std::string("row has no '") + name + "' attribute");
        return std::nullopt;
    }
    const std::optional<int> value = parseInteger(attribute.value());
    if (!value) {
        diagnostics.error(source.path(), source.lineOf(row),
                          std::string("row's '") + name + "' is \"" + attribute.value() +
                              "\", not a whole number");
    }
    return value;
}

// Reads the first element of the given language and returns its text even after reporting a
// problem with it. The tests form one chain, so a text gets at most one of these errors, the
// earliest that applies.
std::string languageText(const XmlSource& source, const pugi::xml_node& row, const char* language,
                         Diagnostics& diagnostics) {
    const pugi::xml_node element = row.child(language);
    if (!element) {
        diagnostics.error(source.path(), source.lineOf(row),
                          std::string("row has no <") + language + "> text");
        return {};
    }
    // Reported at the line of the repeated element; the text still comes from the first.
    if (element.next_sibling(language)) {
        diagnostics.error(source.path(), source.lineOf(element.next_sibling(language)),
                          std::string("row has a second <") + language + "> text");
    }
    bool hasMarkup = false;
    std::string text = elementText(element, hasMarkup);
    if (hasMarkup) {
        diagnostics.error(source.path(), source.lineOf(element),
                          std::string("<") + language +
                              "> holds XML elements; write rich-text tags escaped, as &lt;b&gt;");
    } else if (text.empty()) {
        diagnostics.error(source.path(), source.lineOf(element),
                          std::string("<") + language + "> text is empty");
    } else if (text.find_first_of("\n\r\t") != std::string::npos) {
        // The bubble would keep the file's indentation; the game breaks lines at backslash-n.
        diagnostics.error(source.path(), source.lineOf(element),
                          std::string("<") + language +
                              "> text spans lines or holds tabs; write a line break as \\n");
    } else if (text.front() == ' ' || text.back() == ' ') {
        // Taking the first and last character needs a text that is not empty, which the earlier
        // branch for empty text ensures.
        diagnostics.error(source.path(), source.lineOf(element),
                          std::string("<") + language + "> text starts or ends with a space");
    }
    return text;
}

}  // namespace

std::vector<HistoryRow> ChatHistoryReader::read(const std::filesystem::path& path,
                                                Diagnostics& diagnostics) {
    XmlSource source;
    if (!source.load(path, diagnostics)) return {};

    const pugi::xml_node root = source.document().document_element();
    // A document without a root element gives an empty name, so it is refused here as well.
    if (std::strcmp(root.name(), "witzapp") != 0) {
        diagnostics.error(
            path, source.lineOf(root),
            std::string("the root element is <") + root.name() + ">, expected <witzapp>");
        return {};
    }

    std::vector<HistoryRow> rows;
    for (const pugi::xml_node& node : root.children()) {
        // Comments and other nodes that are not elements may stand between rows.
        if (node.type() != pugi::node_element) continue;
        if (std::strcmp(node.name(), "row") != 0) {
            diagnostics.error(path, source.lineOf(node),
                              std::string("unexpected <") + node.name() + ">, expected <row>");
            continue;
        }
        HistoryRow row;
        row.line = source.lineOf(node);
        const std::optional<int> id = integerAttribute(source, node, "id", diagnostics);
        // Tests only that the attribute is there. An empty or unknown chat is kept as written, for
        // ChatHistoryCheck to judge.
        if (const pugi::xml_attribute chat = node.attribute("chat")) {
            row.chat = chat.value();
        } else {
            diagnostics.error(path, row.line, "row has no 'chat' attribute");
        }
        row.tipo = integerAttribute(source, node, "tipo", diagnostics);
        row.visible = integerAttribute(source, node, "visible", diagnostics);
        row.mensajeEs = languageText(source, node, "es", diagnostics);
        row.mensajeEn = languageText(source, node, "en", diagnostics);
        // Catches misspelt languages, which languageText cannot see because it looks elements up
        // by name: a row with "ess" in place of "es" gets one error for the absent text and one
        // for the stray element.
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element && std::strcmp(child.name(), "es") != 0 &&
                std::strcmp(child.name(), "en") != 0) {
                diagnostics.error(path, source.lineOf(child),
                                  std::string("unexpected <") + child.name() + "> inside a row");
            }
        }
        // Comes after all the other fields so that their problems are reported too. A row without
        // a usable id is then dropped, because the later checks and the database are keyed by id.
        if (!id) continue;
        row.id = *id;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace zv::chatdb
