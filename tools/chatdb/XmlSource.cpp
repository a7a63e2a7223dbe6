/*
 * Loads an XML file and translates pugixml's byte offsets into line numbers. load() records where
 * each line starts before parsing, so that even a syntax error can be given its line; lineOf() and
 * lineAtOffset() then search that table.
 */
#include "tools/chatdb/XmlSource.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace zv::chatdb {

bool XmlSource::load(const std::filesystem::path& path, Diagnostics& diagnostics) {
    path_ = path;
    document_.reset();
    lineStarts_.assign(1, 0);

    // Binary mode keeps line endings unconverted, so offsets match the bytes on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diagnostics.error(path, 0, "cannot open the file");
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        diagnostics.error(path, 0, "cannot read the file");
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') lineStarts_.push_back(i + 1);
    }

    // UTF-8 is forced so that pugixml's offsets are byte offsets into the text read above.
    const pugi::xml_parse_result result =
        document_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        diagnostics.error(path, lineAtOffset(result.offset),
                          std::string("not well-formed XML: ") + result.description());
        // A failed parse can leave a partial tree behind; this drops it.
        document_.reset();
        return false;
    }
    return true;
}

int XmlSource::lineOf(const pugi::xml_node& node) const {
    const std::ptrdiff_t offset = node.offset_debug();
    return offset < 0 ? 0 : lineAtOffset(offset);
}

int XmlSource::lineAtOffset(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    // Finds the first line start beyond the offset; its index is the 1-based line. With starts 0,
    // 5 and 9, offset 4 gives 1 and offset 5 gives 2.
    const auto after =
        std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(after - lineStarts_.begin());
}

std::string elementText(const pugi::xml_node& element, bool& hasMarkup) {
    hasMarkup = false;
    std::string text;
    for (const pugi::xml_node& child : element.children()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata:
                text += child.value();
                break;
            case pugi::node_element:
                // The child's own text is not collected, only its presence noted.
                hasMarkup = true;
                break;
            default:
                break;  // comments and processing instructions are the writer's notes
        }
    }
    return text;
}

}  // namespace zv::chatdb
