#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/LayoutError.h"
#include "engine/layout/SourceLines.h"

namespace eng {

/// One authored data file parsed: its root element and line numbers, or the fault that made it
/// unreadable. The record readers below build on it.
class DataFile {
  public:
    /// Parses `text`; `name` stands for the file in messages. `root` names the element the
    /// file must start with (null: any).
    DataFile(std::string_view text, std::string name, const char* root, LayoutErrors& errors);

    bool ok() const { return root_ != nullptr; }
    pugi::xml_node root() const { return root_; }
    const SourceLines& lines() const { return lines_; }
    const std::string& name() const { return name_; }
    LayoutErrors& errors() { return errors_; }

    /// Reads a packaged asset's text; a missing one is a fault of `name` itself.
    static std::optional<std::string> readAsset(const std::string& name, LayoutErrors& errors);

  private:
    std::string text_;
    std::string name_;
    SourceLines lines_;
    pugi::xml_document doc_;
    pugi::xml_node root_;
    LayoutErrors& errors_;
};

}  // namespace eng
