#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "tools/chatdb/XmlSource.h"
#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// Reads the attributes of one element of a data file, recording a missing or malformed one at
/// the element's line.
class DataAttributes {
  public:
    DataAttributes(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node node)
        : context_(context), source_(source), node_(node) {}

    /// The attribute's text; an error when it is missing (or empty).
    std::string text(const char* name);
    /// The attribute's text, or `fallback` when it is missing.
    std::string optional(const char* name, const std::string& fallback = {}) const;
    bool has(const char* name) const { return !node_.attribute(name).empty(); }
    /// A whole number; an error when missing or not a number.
    std::optional<int> integer(const char* name);
    /// `name.es` / `name.en`.
    std::string text(const char* name, Lang lang);

    int line() const { return source_.lineOf(node_); }
    void error(std::string message) { context_.error(source_.path(), line(), std::move(message)); }

  private:
    CheckContext& context_;
    const zv::chatdb::XmlSource& source_;
    pugi::xml_node node_;
};

/// One part of an app's data file (an element under its root) and the pictures drawn from it.
struct DataPart {
    const char* element;
    void (*build)(CheckContext&, const zv::chatdb::XmlSource&, pugi::xml_node);
};

/// Loads the data file `dataFile`, requires its root element `rootName`, and hands each part its
/// element; a part missing from the file is an error at the root's line.
void buildDataParts(CheckContext& context, const char* dataFile, const char* rootName,
                    std::initializer_list<DataPart> parts);

}  // namespace zv::clues
