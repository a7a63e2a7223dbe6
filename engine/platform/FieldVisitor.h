#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

class FieldVisitor;

/// A nested record as a visitor sees it: something that can list its fields.
class RecordAccess {
  public:
    virtual ~RecordAccess() = default;
    /// Calls the visitor once per field of the record.
    virtual void describe(FieldVisitor& visitor) const = 0;
};

/// A list of nested records as a visitor sees it.
class ListAccess {
  public:
    virtual ~ListAccess() = default;
    virtual std::size_t size() const = 0;
    /// Makes the list hold `count` records (new ones default-constructed).
    virtual void resize(std::size_t count) = 0;
    /// Calls the visitor once per field of record `index`.
    virtual void describeItem(std::size_t index, FieldVisitor& visitor) = 0;
};

/// Something that walks the fields of a plain data record: a writer reads each field, a reader
/// fills it. Records list their fields through RecordFields, which calls these.
///
/// Every value is passed by reference; visitors that only read (writers) never change it.
class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    virtual void visit(const char* name, int& value) = 0;
    virtual void visit(const char* name, float& value) = 0;
    virtual void visit(const char* name, bool& value) = 0;
    virtual void visit(const char* name, std::string& value) = 0;
    virtual void visit(const char* name, std::vector<std::string>& values) = 0;
    virtual void visitRecord(const char* name, const RecordAccess& record) = 0;
    virtual void visitList(const char* name, ListAccess& list) = 0;

    /// Says that the field visited next, `name`, must be there: a reader reports a file that
    /// lacks it. Writers and lenient readers ignore it.
    virtual void require(const char* name) { (void)name; }
};

}  // namespace eng
