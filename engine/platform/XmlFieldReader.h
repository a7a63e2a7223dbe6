#pragma once

#include <pugixml.hpp>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/FieldVisitor.h"

namespace eng {

/// Fills each visited field from one XML element: a scalar from an attribute or a child element
/// of that name, lists and nested records from child elements. Absent fields are left alone.
///
/// Strict about what is there: an unknown element or attribute, a repeated field or a value that
/// does not parse is an error naming the source and line. The first error stops the reading.
class XmlFieldReader : public FieldVisitor {
  public:
    /// `text` is the document as parsed, for line numbers; `error` receives the first error.
    XmlFieldReader(pugi::xml_node element, std::string_view text, const std::string& source,
                   std::string& error);

    void visit(const char* name, int& value) override;
    void visit(const char* name, float& value) override;
    void visit(const char* name, bool& value) override;
    void visit(const char* name, std::string& value) override;
    void visit(const char* name, std::vector<std::string>& values) override;
    void visitRecord(const char* name, const RecordAccess& record) override;
    void visitList(const char* name, ListAccess& list) override;

    /// Reads the record described by `record` from this reader's element, then reports anything
    /// in the element that is not one of its fields.
    void readRecord(const RecordAccess& record);

    /// "source:line: message" for the node (or the document start for a null node).
    std::string located(pugi::xml_node node, const std::string& message) const;
    std::string located(std::ptrdiff_t offset, const std::string& message) const;

    /// 1-based line of a byte offset in `text`.
    static int lineOf(std::string_view text, std::ptrdiff_t offset);

  private:
    bool failed() const { return !error_.empty(); }
    void fail(pugi::xml_node node, const std::string& message);
    // The one child element called `name`, or a null node; a second one is an error.
    pugi::xml_node uniqueChild(const char* name);
    // The text of a scalar field, from its attribute or its element; nullopt when absent.
    std::optional<std::string> scalar(const char* name, pugi::xml_node& where);
    // Checks that the children of `list` are all <item> elements.
    bool itemsOnly(pugi::xml_node list);
    void reportUnknown();

    pugi::xml_node element_;
    std::string_view text_;
    const std::string& source_;
    std::string& error_;
    std::set<std::string, std::less<>> fields_;
};

}  // namespace eng
