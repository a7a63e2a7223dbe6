#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/DataFile.h"
#include "engine/layout/DataRecordReader.h"
#include "engine/layout/LayoutError.h"
#include "engine/layout/LayoutValues.h"
#include "engine/platform/TextJoin.h"
#include "engine/platform/XmlSerializer.h"

namespace eng {

/// Fills `record` from an authored data file (see DataRecordReader for the syntax); the root
/// element is the record itself, named by R::xmlName when the record has one. On a fault the
/// record is left as it was and every fault is given back.
template <Record R>
LayoutErrors readDataRecord(R& record, std::string_view text, const std::string& name) {
    LayoutErrors errors;
    DataFile file(text, name, detail::requiredRoot<R>(), errors);
    if (!file.ok()) return errors;
    R loaded = record;
    detail::RootAccess<R> access(loaded);
    DataRecordReader(file.root(), file.lines(), file.name(), errors).read(access);
    if (errors.empty()) record = std::move(loaded);
    return errors;
}

/// Fills `records` from a data file whose root (any name) holds one element per record, named
/// by R::xmlName (or <item>). On a fault the list is left as it was.
template <Record R>
LayoutErrors readDataRecords(std::vector<R>& records, std::string_view text,
                             const std::string& name) {
    LayoutErrors errors;
    DataFile file(text, name, nullptr, errors);
    if (!file.ok()) return errors;
    const char* itemName = detail::requiredRoot<R>() ? detail::requiredRoot<R>() : "item";
    std::vector<R> loaded;
    for (pugi::xml_node child : file.root().children()) {
        if (child.type() == pugi::node_comment) continue;
        if (child.type() != pugi::node_element || std::string_view(child.name()) != itemName) {
            if (child.type() == pugi::node_element || !LayoutValues::trim(child.value()).empty())
                errors.add(
                    name, file.lines().lineOf(child.offset_debug()),
                    joinText({"<", file.root().name(), "> holds only <", itemName, "> elements"}));
            continue;
        }
        R item{};
        detail::RootAccess<R> access(item);
        DataRecordReader(child, file.lines(), file.name(), errors).read(access);
        loaded.push_back(std::move(item));
    }
    if (errors.empty()) records = std::move(loaded);
    return errors;
}

/// The same from packaged assets ("data/songs.xml").
template <Record R>
LayoutErrors loadDataRecord(R& record, const std::string& assetName) {
    LayoutErrors errors;
    auto text = DataFile::readAsset(assetName, errors);
    return text ? readDataRecord(record, *text, assetName) : errors;
}

template <Record R>
LayoutErrors loadDataRecords(std::vector<R>& records, const std::string& assetName) {
    LayoutErrors errors;
    auto text = DataFile::readAsset(assetName, errors);
    return text ? readDataRecords(records, *text, assetName) : errors;
}

}  // namespace eng
