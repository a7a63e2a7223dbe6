#pragma once

#include <pugixml.hpp>

#include <set>
#include <string>

#include "engine/layout/LayoutError.h"
#include "engine/layout/SourceLines.h"
#include "engine/layout/SourcePlace.h"
#include "engine/platform/FieldVisitor.h"

namespace eng {

/// Fills a record from an authored data file, written the way people write XML by hand:
///
///     <MusicaItem nombre="Mediterráneo" duracion="3.5">
///       <letra es="..." en="..."/>             nested record: a child element
///       <nota>do</nota> <nota>re</nota>          list of strings: repeated elements
///       <paso texto="..."/> <paso texto="..."/>  list of records: repeated elements
///     </MusicaItem>
///
/// A plain field is an attribute or a child element holding only text. Unknown attributes and
/// elements, repeated plain fields and values that do not parse are faults with file and line;
/// every fault is collected, reading goes on. Fields absent from the file keep their values,
/// unless the record lists them as required.
class DataRecordReader : public FieldVisitor {
  public:
    DataRecordReader(pugi::xml_node element, const SourceLines& lines, const std::string& file,
                     LayoutErrors& errors);

    /// Reads the record's fields from the element, then reports what the element holds besides.
    void read(const RecordAccess& record);

    void visit(const char* name, int& value) override;
    void visit(const char* name, float& value) override;
    void visit(const char* name, bool& value) override;
    void visit(const char* name, std::string& value) override;
    void visit(const char* name, std::vector<std::string>& values) override;
    void visitRecord(const char* name, const RecordAccess& record) override;
    void visitList(const char* name, ListAccess& list) override;
    void require(const char* name) override { required_ = name; }

  private:
    // True, once, when `name` was announced as required; the announcement is used up.
    bool isRequired(const char* name);
    // The text of a plain field and where it is (its line is worked out for a fault only);
    // false when absent or faulty.
    bool scalar(const char* name, std::string& text, SourcePlace& where);
    void fault(pugi::xml_node node, std::string message);
    int lineOf(pugi::xml_node node) const;
    void reportUnknown();

    pugi::xml_node element_;
    const SourceLines& lines_;
    const std::string& file_;
    LayoutErrors& errors_;
    std::set<std::string, std::less<>> fields_;
    std::string required_;
};

}  // namespace eng
