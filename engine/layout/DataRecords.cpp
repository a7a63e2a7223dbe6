/*
 * Joins parsing and reading for the record templates: `DataFile` parses the text, then a
 * `DataRecordReader` fills the record or each list item. Both write into one error list, which is
 * returned; a text that fails to parse ends the call before any record is touched. Records may be
 * partly filled when errors come back, so the caller must check the list before using them.
 */
#include "engine/layout/DataRecords.h"

#include "engine/layout/DataFile.h"
#include "engine/layout/DataRecordReader.h"
#include "engine/layout/LayoutValues.h"
#include "engine/platform/TextJoin.h"

namespace eng::detail {

namespace {

// One element of a list, as the reader sees a record.
class ItemAccess : public RecordAccess {
  public:
    // Keeps the index rather than the item's address and asks the list for the item when
    // described.
    ItemAccess(ListAccess& list, std::size_t index) : list_(list), index_(index) {}
    void describe(FieldVisitor& visitor) const override { list_.describeItem(index_, visitor); }

  private:
    ListAccess& list_;
    std::size_t index_;
};

}  // namespace

LayoutErrors readRecordText(std::string_view text, const std::string& name, const char* root,
                            const RecordAccess& record) {
    LayoutErrors errors;
    DataFile file(text, name, root, errors);
    if (!file.ok()) return errors;
    DataRecordReader(file.root(), file.lines(), file.name(), errors).read(record);
    return errors;
}

LayoutErrors readRecordListText(std::string_view text, const std::string& name,
                                const char* itemName, ListAccess& list) {
    LayoutErrors errors;
    // Null accepts any root name; only the root's children are checked against `itemName`.
    DataFile file(text, name, nullptr, errors);
    if (!file.ok()) return errors;
    for (pugi::xml_node child : file.root().children()) {
        if (child.type() == pugi::node_comment) continue;
        if (child.type() != pugi::node_element || std::string_view(child.name()) != itemName) {
            // Blank text between records is passed over; other text and wrongly named elements are
            // faults, take no place in the list, and reading goes on.
            if (child.type() == pugi::node_element || !LayoutValues::trim(child.value()).empty())
                errors.add(
                    name, file.lines().lineOf(child.offset_debug()),
                    joinText({"<", file.root().name(), "> holds only <", itemName, "> elements"}));
            continue;
        }
        // The old size is the new item's index: an empty list grows to 1 and fills index 0, the
        // next element index 1.
        const std::size_t index = list.size();
        list.resize(index + 1);
        ItemAccess item(list, index);
        DataRecordReader(child, file.lines(), file.name(), errors).read(item);
    }
    return errors;
}

std::optional<std::string> readDataAsset(const std::string& name, LayoutErrors& errors) {
    return DataFile::readAsset(name, errors);
}

}  // namespace eng::detail
