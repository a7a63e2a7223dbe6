/*
 * Fills a record from one XML element by letting the record name its fields: each `visit` call
 * looks the name up among the attributes and child elements, converts what it finds and stores it
 * or reports a fault. The names asked for gather in `fields_`, and whatever the element holds
 * beyond them is reported at the end. Nested records and list items get a reader of their own on
 * the child element, sharing the line table, file name and error list. `required_` carries an
 * announcement from `require` to the next field visited.
 */
#include "engine/layout/DataRecordReader.h"

#include "engine/layout/LayoutValues.h"
#include "engine/platform/TextJoin.h"

namespace eng {

namespace {

// CDATA counts as text, so a value may be written either way.
bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The text of an element that holds only text; false if it holds elements.
bool textOf(pugi::xml_node node, std::string& out) {
    out.clear();
    // Pieces are joined, so "ab" followed by a CDATA section "c" gives "abc". On false, `out` may
    // hold the text before the first element and must not be used as a value.
    for (pugi::xml_node child : node.children()) {
        if (isText(child))
            out += child.value();
        else if (child.type() == pugi::node_element)
            return false;
    }
    return true;
}

size_t countChildren(pugi::xml_node node, const char* name) {
    size_t n = 0;
    for (pugi::xml_node c = node.child(name); c; c = c.next_sibling(name))
        ++n;
    return n;
}

}  // namespace

DataRecordReader::DataRecordReader(pugi::xml_node element, const SourceLines& lines,
                                   const std::string& file, LayoutErrors& errors)
    : element_(element), lines_(lines), file_(file), errors_(errors) {}

int DataRecordReader::lineOf(pugi::xml_node node) const {
    return lines_.lineOf(node.offset_debug());
}

void DataRecordReader::fault(pugi::xml_node node, std::string message) {
    errors_.add(file_, lineOf(node), std::move(message));
}

bool DataRecordReader::isRequired(const char* name) {
    const bool required = required_ == name;
    // Cleared even when the names differ, so `require` must come directly before the visit of the
    // same field; a visit in between uses it up.
    required_.clear();
    return required;
}

bool DataRecordReader::scalar(const char* name, std::string& text, SourcePlace& where) {
    // Noted before any early return, so a field that is absent or faulty here is not reported a
    // second time as unknown.
    fields_.insert(name);
    const bool required = isRequired(name);
    // An attribute that is present but empty counts as given: the result is true with empty text,
    // and a required field is satisfied.
    pugi::xml_attribute attribute = element_.attribute(name);
    pugi::xml_node child = element_.child(name);
    if (attribute && child) {
        fault(child, joinText({"'", name, "' is given both as attribute and element"}));
        return false;
    }
    if (child && child.next_sibling(name)) {
        fault(child.next_sibling(name), joinText({"'", name, "' is given twice"}));
        return false;
    }
    if (attribute) {
        where = SourcePlace(file_, lines_, element_.offset_debug(), name);
        text = attribute.value();
        return true;
    }
    if (!child) {
        if (required) fault(element_, joinText({"<", element_.name(), "> needs '", name, "'"}));
        return false;
    }
    where = SourcePlace(file_, lines_, child.offset_debug());
    if (!textOf(child, text)) {
        fault(child, joinText({"'", name, "' should hold a value, not elements"}));
        return false;
    }
    return true;
}

void DataRecordReader::visit(const char* name, int& value) {
    std::string text;
    SourcePlace where;
    // False means absent or already reported; either way `value` keeps what it had. The same holds
    // for the other plain fields.
    if (!scalar(name, text, where)) return;
    if (auto v = LayoutValues::toInt(text))
        value = *v;
    else
        errors_.add(file_, where.line(),
                    joinText({"'", name, "' is not an integer: \"", text, "\""}));
}

void DataRecordReader::visit(const char* name, float& value) {
    std::string text;
    SourcePlace where;
    if (!scalar(name, text, where)) return;
    if (auto v = LayoutValues::toFloat(text))
        value = *v;
    else
        errors_.add(file_, where.line(),
                    joinText({"'", name, "' is not a number: \"", text, "\""}));
}

void DataRecordReader::visit(const char* name, bool& value) {
    std::string text;
    SourcePlace where;
    if (!scalar(name, text, where)) return;
    if (auto v = LayoutValues::toBool(text))
        value = *v;
    else
        errors_.add(file_, where.line(),
                    joinText({"'", name, "' is not true or false: \"", text, "\""}));
}

void DataRecordReader::visit(const char* name, std::string& value) {
    std::string text;
    SourcePlace where;
    // The text is taken as it stands, with no trimming here.
    if (scalar(name, text, where)) value = std::move(text);
}

void DataRecordReader::visit(const char* name, std::vector<std::string>& values) {
    fields_.insert(name);
    const bool required = isRequired(name);
    if (element_.attribute(name))
        return fault(element_, joinText({"'", name, "' is a list: write one <", name,
                                         "> element per entry"}));
    if (!element_.child(name)) {
        if (required) fault(element_, joinText({"<", element_.name(), "> has no <", name, ">"}));
        return;
    }
    // Entries gather aside and replace `values` only if each one is good. With "x" in the list and
    // entries "a" and "b" in the file, the result is "a", "b"; one faulty entry leaves "x".
    std::vector<std::string> read;
    bool ok = true;
    for (pugi::xml_node c = element_.child(name); c; c = c.next_sibling(name)) {
        std::string text;
        if (!textOf(c, text)) {
            fault(c, joinText({"an entry of '", name, "' should hold only text"}));
            ok = false;
        }
        // A faulty entry is pushed too, which does no harm because `ok` then keeps the whole batch
        // from being stored.
        read.push_back(std::move(text));
    }
    if (ok) values = std::move(read);
}

void DataRecordReader::visitRecord(const char* name, const RecordAccess& record) {
    fields_.insert(name);
    const bool required = isRequired(name);
    if (element_.attribute(name))
        return fault(element_,
                     joinText({"'", name, "' is a record: write it as a <", name, "> element"}));
    pugi::xml_node child = element_.child(name);
    if (!child) {
        if (required) fault(element_, joinText({"<", element_.name(), "> has no <", name, ">"}));
        return;
    }
    if (child.next_sibling(name))
        return fault(child.next_sibling(name), joinText({"'", name, "' is given twice"}));
    // A separate reader keeps the child's field names and required mark apart from the parent's,
    // so equal names on both levels do not mix.
    DataRecordReader nested(child, lines_, file_, errors_);
    nested.read(record);
}

void DataRecordReader::visitList(const char* name, ListAccess& list) {
    fields_.insert(name);
    const bool required = isRequired(name);
    if (element_.attribute(name))
        return fault(element_, joinText({"'", name, "' is a list: write one <", name,
                                         "> element per entry"}));
    const size_t count = countChildren(element_, name);
    if (count == 0) {
        if (required) fault(element_, joinText({"<", element_.name(), "> has no <", name, ">"}));
        return;
    }
    // Sized before filling, because items are reached by index: two elements give size 2, and the
    // loop fills index 0, then 1. An absent list returns above and keeps its items.
    list.resize(count);
    size_t index = 0;
    for (pugi::xml_node c = element_.child(name); c; c = c.next_sibling(name)) {
        // Presents one list item as a record. It refers to the list and lives for one pass of the
        // loop, which is enough since the nested read finishes within it.
        struct Item : RecordAccess {
            ListAccess& list;
            size_t index;
            Item(ListAccess& l, size_t i) : list(l), index(i) {}
            void describe(FieldVisitor& visitor) const override {
                list.describeItem(index, visitor);
            }
        } item(list, index++);
        DataRecordReader nested(c, lines_, file_, errors_);
        nested.read(item);
    }
}

void DataRecordReader::read(const RecordAccess& record) {
    // Must run before the report: it fills `fields_`, and without it everything on the element
    // would count as unknown. The set is not cleared, so a reader serves one element.
    record.describe(*this);
    reportUnknown();
}

void DataRecordReader::reportUnknown() {
    const std::string parent = element_.name();
    for (pugi::xml_attribute a : element_.attributes()) {
        const std::string_view name = a.name();
        // Namespace declarations are part of XML itself, not fields, and are let through.
        if (fields_.contains(name) || name == "xmlns" || name.starts_with("xmlns:")) continue;
        // Looks for the attribute's own line, since a start tag may spread over several.
        errors_.add(file_, lines_.attributeLine(element_.offset_debug(), name),
                    joinText({"unknown field '", name, "' on <", parent, ">"}));
    }
    for (pugi::xml_node child : element_.children()) {
        if (child.type() == pugi::node_element) {
            // An unknown element is reported once and not entered, so its contents add no further
            // faults.
            if (!fields_.contains(std::string_view(child.name())))
                fault(child, joinText({"unknown element <", child.name(), "> in <", parent, ">"}));
        } else if (isText(child) && !LayoutValues::trim(child.value()).empty()) {
            const std::string_view value = child.value();
            // Moves past leading blanks so that the fault names the line of the first visible
            // character: for two line breaks, two spaces and "x" the offset grows by 4.
            const auto offset = child.offset_debug() +
                                static_cast<std::ptrdiff_t>(value.find_first_not_of(" \t\r\n"));
            errors_.add(file_, lines_.lineOf(offset),
                        joinText({"text outside any field in <", parent, ">"}));
        }
    }
}

}  // namespace eng
