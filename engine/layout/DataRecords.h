#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutError.h"
#include "engine/layout/LayoutValues.h"
#include "engine/platform/TextJoin.h"
#include "engine/platform/XmlSerializer.h"

namespace eng {

namespace detail {

// The readers themselves (DataRecords.cpp, over DataRecordReader): the XML parser stays inside
// the engine, the templates below only hand over the record's fields.
LayoutErrors readRecordText(std::string_view text, const std::string& name, const char* root,
                            const RecordAccess& record);
LayoutErrors readRecordListText(std::string_view text, const std::string& name,
                                const char* itemName, ListAccess& list);
std::optional<std::string> readDataAsset(const std::string& name, LayoutErrors& errors);

template <class R>
class VectorAccess : public ListAccess {
  public:
    explicit VectorAccess(std::vector<R>& items) : items_(items) {}
    std::size_t size() const override { return items_.size(); }
    void resize(std::size_t count) override { items_.resize(count); }
    void describeItem(std::size_t index, FieldVisitor& visitor) override {
        RecordFields<R>::describe(visitor, items_[index]);
    }

  private:
    std::vector<R>& items_;
};

}  // namespace detail

/// Fills `record` from an authored data file (see DataRecordReader for the syntax); the root
/// element is the record itself, named by R::xmlName when the record has one. On a fault the
/// record is left as it was and every fault is given back.
template <Record R>
LayoutErrors readDataRecord(R& record, std::string_view text, const std::string& name) {
    R loaded = record;
    detail::RootAccess<R> access(loaded);
    LayoutErrors errors = detail::readRecordText(text, name, detail::requiredRoot<R>(), access);
    if (errors.empty()) record = std::move(loaded);
    return errors;
}

/// Fills `records` from a data file whose root (any name) holds one element per record, named
/// by R::xmlName (or <item>). On a fault the list is left as it was.
template <Record R>
LayoutErrors readDataRecords(std::vector<R>& records, std::string_view text,
                             const std::string& name) {
    const char* itemName = detail::requiredRoot<R>() ? detail::requiredRoot<R>() : "item";
    std::vector<R> loaded;
    detail::VectorAccess<R> access(loaded);
    LayoutErrors errors = detail::readRecordListText(text, name, itemName, access);
    if (errors.empty()) records = std::move(loaded);
    return errors;
}

/// The same from packaged assets ("data/songs.xml").
template <Record R>
LayoutErrors loadDataRecord(R& record, const std::string& assetName) {
    LayoutErrors errors;
    auto text = detail::readDataAsset(assetName, errors);
    return text ? readDataRecord(record, *text, assetName) : errors;
}

template <Record R>
LayoutErrors loadDataRecords(std::vector<R>& records, const std::string& assetName) {
    LayoutErrors errors;
    auto text = detail::readDataAsset(assetName, errors);
    return text ? readDataRecords(records, *text, assetName) : errors;
}

}  // namespace eng
