/*
 * Mirrors a record into XML: each visit appends a child to element_, in the order the record
 * describes its fields, and nested records and list entries recurse through a new writer on the
 * appended child.
 */
#include "engine/platform/XmlFieldWriter.h"

#include <charconv>

namespace eng {

void XmlFieldWriter::visit(const char* name, int& value) {
    element_.append_child(name).text().set(value);
}

void XmlFieldWriter::visit(const char* name, float& value) {
    // The shortest text that reads back as the same float, independent of the locale.
    char text[32];
    // One byte is held back for the terminator, which to_chars does not write.
    auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    element_.append_child(name).text().set(text);
}

void XmlFieldWriter::visit(const char* name, bool& value) {
    element_.append_child(name).text().set(value ? "true" : "false");
}

void XmlFieldWriter::visit(const char* name, std::string& value) {
    pugi::xml_node child = element_.append_child(name);
    // An empty string leaves a bare element, which XmlFieldReader reads back as empty rather than
    // absent.
    if (!value.empty()) child.text().set(value.c_str());
}

void XmlFieldWriter::visit(const char* name, std::vector<std::string>& values) {
    pugi::xml_node list = element_.append_child(name);
    for (const std::string& value : values) {
        pugi::xml_node item = list.append_child(kItemName);
        if (!value.empty()) item.text().set(value.c_str());
    }
}

void XmlFieldWriter::visitRecord(const char* name, const RecordAccess& record) {
    XmlFieldWriter nested(element_.append_child(name));
    record.describe(nested);
}

// The list element is written even with no entries, so reading it back empties the list instead of
// leaving the reader's existing entries.
void XmlFieldWriter::visitList(const char* name, ListAccess& list) {
    pugi::xml_node element = element_.append_child(name);
    for (std::size_t i = 0; i < list.size(); ++i) {
        XmlFieldWriter item(element.append_child(kItemName));
        list.describeItem(i, item);
    }
}

}  // namespace eng
