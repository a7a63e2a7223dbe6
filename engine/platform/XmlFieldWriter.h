#pragma once

#include <pugixml.hpp>

#include "engine/platform/FieldVisitor.h"

namespace eng {

/// Writes each visited field as a child element of one XML element.
class XmlFieldWriter : public FieldVisitor {
  public:
    explicit XmlFieldWriter(pugi::xml_node element) : element_(element) {}

    void visit(const char* name, int& value) override;
    void visit(const char* name, float& value) override;
    void visit(const char* name, bool& value) override;
    void visit(const char* name, std::string& value) override;
    void visit(const char* name, std::vector<std::string>& values) override;
    void visitRecord(const char* name, const RecordAccess& record) override;
    void visitList(const char* name, ListAccess& list) override;

    /// The element name used for each entry of a list.
    static constexpr const char* kItemName = "item";

  private:
    pugi::xml_node element_;
};

}  // namespace eng
