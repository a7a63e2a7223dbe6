/*
 * Reads one XML element into a record that announces its fields through visits. readRecord lets
 * the record describe itself; each visit looks its name up, notes it in fields_ and converts the
 * text, and reportUnknown then compares the element's content with the noted names. Nested records
 * and list items get readers of their own, with a separate fields_ but the same error string. That
 * string is also the stop signal: once it is non-empty, later visits return without touching their
 * values.
 */
#include "engine/platform/XmlFieldReader.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/platform/TextJoin.h"
#include "engine/platform/XmlFieldWriter.h"

namespace eng {

namespace {

// Numbers and flags may be written with surrounding spaces or line breaks; strings may not lose
// theirs, so trimming is only for these.
std::string_view trimmed(std::string_view s) {
    const char* space = " \t\r\n";
    size_t first = s.find_first_not_of(space);
    // Blank input has to leave here, since the substr below would throw on a start of npos.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// Text and CDATA children together; a child element makes the node not a plain value.
bool plainText(pugi::xml_node node, std::string& out) {
    // Pieces are appended in document order, so text split by a CDATA section comes back as one
    // string. An element without children gives an empty string and still counts as plain.
    out.clear();
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            return false;
    }
    return true;
}

// Namespace declarations and xsi: hints belong to XML tooling, so they are never reported as
// unknown fields.
bool ignoredAttribute(std::string_view name) {
    return name == "xmlns" || name.starts_with("xmlns:") || name.starts_with("xsi:");
}

std::string quoted(std::string_view s) {
    return joinText({"\"", s, "\""});
}

}  // namespace

XmlFieldReader::XmlFieldReader(pugi::xml_node element, std::string_view text,
                               const std::string& source, std::string& error)
    : element_(element), text_(text), source_(source), error_(error) {}

int XmlFieldReader::lineOf(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0) return 1;
    auto end = text.begin() + std::min<std::ptrdiff_t>(offset, std::ssize(text));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

std::string XmlFieldReader::located(std::ptrdiff_t offset, const std::string& message) const {
    return joinText({source_, ":", std::to_string(lineOf(text_, offset)), ": ", message});
}

std::string XmlFieldReader::located(pugi::xml_node node, const std::string& message) const {
    return located(node ? node.offset_debug() : 0, message);
}

// Keeps the first error only; a later one is often just a consequence of it.
void XmlFieldReader::fail(pugi::xml_node node, const std::string& message) {
    if (!failed()) error_ = located(node, message);
}

// The name is noted before the lookup, so a field given as an attribute is also known to
// reportUnknown. A null result means either absent or repeated, and only failed() tells the two
// apart.
pugi::xml_node XmlFieldReader::uniqueChild(const char* name) {
    fields_.insert(name);
    pugi::xml_node child = element_.child(name);
    if (child && child.next_sibling(name)) {
        fail(child.next_sibling(name), joinText({"field '", name, "' appears twice"}));
        return {};
    }
    return child;
}

// On success `where` is the node to blame if the caller cannot convert the text: the child
// element, or the owning element when the value came from an attribute.
std::optional<std::string> XmlFieldReader::scalar(const char* name, pugi::xml_node& where) {
    if (failed()) return std::nullopt;
    pugi::xml_node child = uniqueChild(name);
    // A repeated field also comes back as a null child; without this check an attribute of the
    // same name could still supply a value.
    if (failed()) return std::nullopt;
    pugi::xml_attribute attribute = element_.attribute(name);
    if (attribute && child) {
        fail(child, joinText({"field '", name, "' is given both as attribute and element"}));
        return std::nullopt;
    }
    if (attribute) {
        where = element_;
        return std::string(attribute.value());
    }
    if (!child) return std::nullopt;
    where = child;
    std::string value;
    if (!plainText(child, value)) {
        fail(child, joinText({"field '", name, "' should hold a value, not elements"}));
        return std::nullopt;
    }
    return value;
}

// Parses into a local first, so `value` keeps its old content on any error.
void XmlFieldReader::visit(const char* name, int& value) {
    pugi::xml_node where;
    auto text = scalar(name, where);
    if (!text) return;
    std::string_view digits = trimmed(*text);
    int parsed = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 with `end` at
    // the x; comparing `end` with the end of the text rejects it. A number too large for int
    // arrives through `ec`.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return fail(where, joinText({"'", name, "' is not an integer: ", quoted(*text)}));
    value = parsed;
}

// Works as the int overload does. from_chars ignores the locale, so the decimal separator is a
// point everywhere and "1,5" is refused at the comma.
void XmlFieldReader::visit(const char* name, float& value) {
    pugi::xml_node where;
    auto text = scalar(name, where);
    if (!text) return;
    std::string_view digits = trimmed(*text);
    float parsed = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return fail(where, joinText({"'", name, "' is not a number: ", quoted(*text)}));
    value = parsed;
}

// The match is exact and case-sensitive: " true " is accepted after trimming, "True" is an error.
void XmlFieldReader::visit(const char* name, bool& value) {
    pugi::xml_node where;
    auto text = scalar(name, where);
    if (!text) return;
    std::string_view word = trimmed(*text);
    if (word == "true" || word == "1") {
        value = true;
    } else if (word == "false" || word == "0") {
        value = false;
    } else {
        fail(where, joinText({"'", name, "' is not true or false: ", quoted(*text)}));
    }
}

// The text is taken untrimmed. A present but empty element sets an empty string, unlike an absent
// one.
void XmlFieldReader::visit(const char* name, std::string& value) {
    pugi::xml_node where;
    auto text = scalar(name, where);
    if (text) value = std::move(*text);
}

bool XmlFieldReader::itemsOnly(pugi::xml_node list) {
    for (pugi::xml_node child : list.children()) {
        bool item = child.type() == pugi::node_element &&
                    std::strcmp(child.name(), XmlFieldWriter::kItemName) == 0;
        // A list holding nothing but white space may keep it as a text node, depending on the
        // parse options, and still counts as empty.
        bool blank = child.type() == pugi::node_pcdata && trimmed(child.value()).empty();
        if (item || blank || child.type() == pugi::node_comment) continue;
        fail(child, joinText({"list '", list.name(), "' may only hold <item> elements"}));
        return false;
    }
    // reportUnknown never runs on the list element itself, so stray attributes have to be caught
    // here.
    for (pugi::xml_attribute attribute : list.attributes()) {
        if (ignoredAttribute(attribute.name())) continue;
        fail(list, joinText({"unexpected attribute '", attribute.name(), "' on list '", list.name(),
                             "'"}));
        return false;
    }
    return true;
}

// Items collect in a local vector that replaces `values` only once all have been read, so a bad
// item leaves the old list whole. An empty list element clears it; an absent one does not.
void XmlFieldReader::visit(const char* name, std::vector<std::string>& values) {
    if (failed()) return;
    pugi::xml_node list = uniqueChild(name);
    if (!list || !itemsOnly(list)) return;
    std::vector<std::string> read;
    for (pugi::xml_node item : list.children(XmlFieldWriter::kItemName)) {
        std::string text;
        if (!plainText(item, text)) return fail(item, "a string item should hold only text");
        read.push_back(std::move(text));
    }
    values = std::move(read);
}

// The nested reader starts with an empty fields_, so equal field names at different depths do not
// mix.
void XmlFieldReader::visitRecord(const char* name, const RecordAccess& record) {
    if (failed()) return;
    pugi::xml_node child = uniqueChild(name);
    if (!child) return;
    XmlFieldReader nested(child, text_, source_, error_);
    nested.readRecord(record);
}

void XmlFieldReader::visitList(const char* name, ListAccess& list) {
    if (failed()) return;
    pugi::xml_node element = uniqueChild(name);
    if (!element || !itemsOnly(element)) return;
    std::size_t count = 0;
    for (pugi::xml_node item : element.children(XmlFieldWriter::kItemName)) {
        (void)item;
        ++count;
    }
    // The list gets its final size before any item is read, because items are then filled in place
    // by index: three <item> elements mean resize(3) and indexes 0 to 2. An error in a later item
    // therefore leaves the list already resized.
    list.resize(count);
    std::size_t index = 0;
    for (pugi::xml_node item : element.children(XmlFieldWriter::kItemName)) {
        XmlFieldReader nested(item, text_, source_, error_);
        // Presents one list entry as a record, so that readRecord can fill it and apply the same
        // check for unknown fields.
        struct ItemAccess : RecordAccess {
            ListAccess& list;
            std::size_t index;
            ItemAccess(ListAccess& l, std::size_t i) : list(l), index(i) {}
            void describe(FieldVisitor& visitor) const override {
                list.describeItem(index, visitor);
            }
        } access(list, index++);
        nested.readRecord(access);
        if (failed()) return;
    }
}

// The check must come after describe, which is what fills fields_. After an error that set is
// incomplete, since later visits return before noting their names.
void XmlFieldReader::readRecord(const RecordAccess& record) {
    record.describe(*this);
    if (!failed()) reportUnknown();
}

void XmlFieldReader::reportUnknown() {
    std::string parent = element_.name();
    for (pugi::xml_attribute attribute : element_.attributes()) {
        std::string_view name = attribute.name();
        if (ignoredAttribute(name) || fields_.contains(name)) continue;
        return fail(element_, joinText({"unknown field '", name, "' in <", parent, ">"}));
    }
    for (pugi::xml_node child : element_.children()) {
        if (child.type() == pugi::node_element) {
            if (fields_.contains(std::string_view(child.name()))) continue;
            return fail(child, joinText({"unknown field '", child.name(), "' in <", parent, ">"}));
        }
        if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) &&
            !trimmed(child.value()).empty()) {
            // Point at the text itself, not at the line break before it.
            std::string_view value = child.value();
            // For "\n  oops" the index is 3, so the offset lies past the break and the error names
            // the line holding the word. The test above guarantees a non-blank character.
            auto offset = child.offset_debug() +
                          static_cast<std::ptrdiff_t>(value.find_first_not_of(" \t\r\n"));
            if (!failed())
                error_ = located(offset, joinText({"unexpected text in <", parent, ">"}));
            return;
        }
    }
}

}  // namespace eng
