/*
 * Lists the pictures of a folder and writes that list as sheet XML. The two steps are independent:
 * render() keeps the order it is given, so a stable sheet relies on the sorting done in namesIn().
 */
#include "tools/chatdb/PictureSheet.h"

#include <algorithm>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

namespace zv::chatdb {

std::vector<std::string> PictureSheet::namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::filesystem::path& path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".svg" || path.extension() == ".png"))
            names.push_back(path.stem().string());
    }
    std::sort(names.begin(), names.end());
    // unique() only drops neighbours, so the sort must come first. With card.svg and card.png in
    // the folder, "card" is listed once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string PictureSheet::render(const std::vector<std::string>& names,
                                 std::string_view filePrefix) {
    // pugixml writes the attributes, so a name with '&' or '"' still gives a well-formed sheet.
    pugi::xml_document document;
    pugi::xml_node sheet = document.append_child("sheet");
    for (const std::string& name : names) {
        pugi::xml_node picture = sheet.append_child("picture");
        picture.append_attribute("name").set_value(name.c_str());
        picture.append_attribute("file").set_value(
            (std::string(filePrefix) + name + ".png").c_str());
    }
    std::ostringstream out;
    // Without the XML declaration the output starts directly at <sheet>.
    document.save(out, "  ", pugi::format_default | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    return out.str();
}

}  // namespace zv::chatdb
