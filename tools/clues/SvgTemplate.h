#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "tools/chatdb/Diagnostics.h"

namespace zv::clues {

/// The values a template is filled with. Text values are escaped for XML; markup values are
/// pieces of SVG the tool drew itself (rows of a table, the dots of a badge). `required` names
/// the values that carry an answer: a template that does not show them draws a picture that no
/// longer agrees with its lock, which the check refuses.
struct TemplateValues {
    std::map<std::string, std::string> text;
    std::map<std::string, std::string> markup;
    std::set<std::string> required;

    void set(const std::string& name, std::string value, bool answer = false) {
        text[name] = std::move(value);
        if (answer) required.insert(name);
    }
    void setMarkup(const std::string& name, std::string value, bool answer = false) {
        markup[name] = std::move(value);
        if (answer) required.insert(name);
    }
};

/// An SVG picture with holes: `{{name}}` takes a text value, `{{=name}}` a piece of markup.
class SvgTemplate {
  public:
    /// Reads the template; a missing file is recorded in `diagnostics`.
    bool load(const std::filesystem::path& file, zv::chatdb::Diagnostics& diagnostics);

    /// The filled picture. Every hole must have a value and every required value must have a
    /// hole; each fault is recorded at the template's line.
    std::string fill(const TemplateValues& values, zv::chatdb::Diagnostics& diagnostics) const;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::string text_;
};

/// `text` with the five XML special characters escaped.
std::string xmlEscape(const std::string& text);

}  // namespace zv::clues
