#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/RecordFields.h"

namespace eng {

/// The outcome of reading or writing a record file. On failure `error` names the file and, for
/// content faults, the line: "data/songs.xml:12: 'rating' is not an integer: \"five\"".
struct XmlResult {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
    static XmlResult failure(std::string message) { return {false, std::move(message)}; }
};

namespace detail {

/// Root element name of a record: its xmlName if it has one.
template <class R>
constexpr const char* xmlRootName() {
    if constexpr (requires { R::xmlName; })
        return R::xmlName;
    else
        return "record";
}

template <class R>
class RootAccess : public RecordAccess {
  public:
    explicit RootAccess(R& record) : record_(record) {}
    void describe(FieldVisitor& visitor) const override {
        RecordFields<R>::describe(visitor, record_);
    }

  private:
    R& record_;
};

std::string writeRecordXml(const char* rootName, const RecordAccess& record);
// `requiredRoot` is null when any root element name is accepted.
XmlResult readRecordXml(const char* requiredRoot, const RecordAccess& record, std::string_view text,
                        const std::string& sourceName);
XmlResult writeXmlFile(const std::string& xml, const std::string& path);
XmlResult readXmlFile(const std::string& path, std::string& text);
XmlResult readXmlAsset(const std::string& name, std::string& text);

template <class R>
constexpr const char* requiredRoot() {
    if constexpr (requires { R::xmlName; })
        return R::xmlName;
    else
        return nullptr;
}

}  // namespace detail

/// The record as an indented UTF-8 XML document: one element per field, in listed order;
/// strings lists and record lists hold one <item> element per entry.
template <Record R>
std::string toXmlString(const R& record) {
    // Writers only read the fields; the description interface is shared with readers.
    detail::RootAccess<R> access(const_cast<R&>(record));
    return detail::writeRecordXml(detail::xmlRootName<R>(), access);
}

/// Writes the record to `path` atomically (the old file stays whole if writing fails).
template <Record R>
XmlResult saveXml(const R& record, const std::string& path) {
    return detail::writeXmlFile(toXmlString(record), path);
}

/// Fills `record` from XML text; `sourceName` names the text in error messages. Fields absent
/// from the text keep their values. On failure the record is left unchanged.
template <Record R>
XmlResult loadXmlFromBuffer(R& record, std::string_view text, const std::string& sourceName) {
    R loaded = record;
    detail::RootAccess<R> access(loaded);
    XmlResult result = detail::readRecordXml(detail::requiredRoot<R>(), access, text, sourceName);
    if (result) record = std::move(loaded);
    return result;
}

/// Fills `record` from the XML file at `path` (a missing file is an error like any other).
template <Record R>
XmlResult loadXml(R& record, const std::string& path) {
    std::string text;
    XmlResult read = detail::readXmlFile(path, text);
    if (!read) return read;
    return loadXmlFromBuffer(record, text, path);
}

/// Fills `record` from the packaged asset `name` (see Assets).
template <Record R>
XmlResult loadXmlAsset(R& record, const std::string& name) {
    std::string text;
    XmlResult read = detail::readXmlAsset(name, text);
    if (!read) return read;
    return loadXmlFromBuffer(record, text, name);
}

}  // namespace eng
