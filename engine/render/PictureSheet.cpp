/*
 * Turns an XML description into a map from picture names to asset names, and fetches a picture
 * from the PictureCache when one is asked for. load() reads the file and leaves the rest to
 * parse(). A malformed document or a wrong root gives an empty sheet, while a bad entry is skipped
 * and the others are kept, so a sheet can hold both pictures and an error.
 */
#include "engine/render/PictureSheet.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/platform/Assets.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/TextJoin.h"
#include "engine/render/Picture.h"

namespace eng {

PictureSheet PictureSheet::load(const std::string& assetName) {
    auto bytes = Assets::readAll(assetName);
    if (!bytes) {
        PictureSheet sheet;
        sheet.source_ = assetName;
        sheet.error_ = joinText({assetName, ": the picture sheet is missing"});
        return sheet;
    }
    // The view points into `bytes`, which outlives the call; parse() copies what it keeps into
    // strings.
    return parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                 assetName);
}

PictureSheet PictureSheet::parse(std::string_view xml, const std::string& assetName) {
    PictureSheet sheet;
    sheet.source_ = assetName;
    const size_t slash = assetName.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : assetName.substr(0, slash + 1);
    auto lineOf = [&](ptrdiff_t offset) {
        offset = std::clamp<ptrdiff_t>(offset, 0, std::ssize(xml));
        return std::to_string(1 + std::count(xml.begin(), xml.begin() + offset, '\n'));
    };
    // The first problem is the one reported; later ones leave the text as it is.
    auto fail = [&](ptrdiff_t offset, std::string_view what) {
        if (sheet.error_.empty())
            sheet.error_ = joinText({assetName, ":", lineOf(offset), ": ", what});
    };
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        fail(parsed.offset, parsed.description());
        return sheet;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "sheet") {
        fail(root.offset_debug(), joinText({"expected <sheet>, found <", root.name(), ">"}));
        return sheet;
    }
    for (pugi::xml_node p : root.children("picture")) {
        const std::string name = p.attribute("name").value();
        const std::string file = p.attribute("file").value();
        if (name.empty() || file.empty()) {
            fail(p.offset_debug(), "<picture> needs a name and a file");
            continue;
        }
        const std::string asset = folder + file;
        // Checked on the joined name, because `file` is relative and means nothing without its
        // folder.
        if (!Assets::isSafeName(asset)) {
            fail(p.offset_debug(), joinText({"file '", file, "' leaves the content folder"}));
            continue;
        }
        // emplace does not overwrite, so of two entries with the same name the first stays.
        if (!sheet.files_.emplace(name, asset).second)
            fail(p.offset_debug(), joinText({"picture '", name, "' is listed twice"}));
    }
    return sheet;
}

std::shared_ptr<Picture> PictureSheet::get(std::string_view name) const {
    auto it = files_.find(name);
    if (it == files_.end()) {
        DebugLog::error(joinText({source_, ": no picture named '", name, "'"}));
        return nullptr;
    }
    return PictureCache::instance().get(it->second);
}

std::string PictureSheet::assetOf(std::string_view name) const {
    auto it = files_.find(name);
    return it == files_.end() ? std::string() : it->second;
}

std::vector<std::string> PictureSheet::names() const {
    std::vector<std::string> out;
    for (const auto& [name, file] : files_)
        out.push_back(name);
    return out;
}

}  // namespace eng
