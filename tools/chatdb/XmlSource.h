#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "tools/chatdb/Diagnostics.h"

namespace zv::chatdb {

/// An XML content file parsed with its text kept, so that every node can be reported by the line
/// the writer sees in an editor.
class XmlSource {
  public:
    /// Reads and parses `path`. On failure records why (with the line of a syntax error) and
    /// returns false; the document is then empty.
    bool load(const std::filesystem::path& path, Diagnostics& diagnostics);

    const pugi::xml_document& document() const { return document_; }
    const std::filesystem::path& path() const { return path_; }

    /// 1-based line of the node's start tag, or 0 when pugixml cannot tell.
    int lineOf(const pugi::xml_node& node) const;

    /// 1-based line of a byte offset into the file.
    int lineAtOffset(std::ptrdiff_t offset) const;

  private:
    std::filesystem::path path_;
    pugi::xml_document document_;
    std::vector<std::size_t> lineStarts_;
};

/// The character data of an element (text and CDATA pieces joined), as the writer typed it.
/// Sets `hasMarkup` when the element holds child elements, which would be lost: rich-text tags
/// inside a message must be written escaped (&lt;b&gt;).
std::string elementText(const pugi::xml_node& element, bool& hasMarkup);

}  // namespace zv::chatdb
