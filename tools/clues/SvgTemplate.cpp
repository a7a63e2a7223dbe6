/*
 * Fills the holes of an SVG template with text or ready-made markup. load reads the file into
 * memory, and fill then copies it to a new string, replacing holes as it meets them and leaving
 * the template unchanged for the next call. Faults go to the diagnostics rather than stopping the
 * work, except for an unclosed hole, so one call can report several.
 */
#include "tools/clues/SvgTemplate.h"

#include <fstream>
#include <iterator>

namespace zv::clues {

// One pass over the input, so the & of an entity just written is not escaped again: "a<b" becomes
// "a&lt;b".
std::string xmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool SvgTemplate::load(const std::filesystem::path& file, zv::chatdb::Diagnostics& diagnostics) {
    // Set before the file is opened, so path() names it even when load fails.
    path_ = file;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        diagnostics.error(file, 0, "cannot open the template");
        return false;
    }
    text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::string SvgTemplate::fill(const TemplateValues& values,
                              zv::chatdb::Diagnostics& diagnostics) const {
    std::string out;
    out.reserve(text_.size() * 2);
    std::set<std::string> shown;
    int line = 1;
    std::size_t i = 0;
    while (i < text_.size()) {
        // Only the template is scanned, not the values put in, so a value that contains "{{" is
        // copied as it is.
        if (text_.compare(i, 2, "{{") != 0) {
            if (text_[i] == '\n') ++line;
            out += text_[i++];
            continue;
        }
        const std::size_t end = text_.find("}}", i + 2);
        if (end == std::string::npos) {
            diagnostics.error(path_, line, "a '{{' hole is never closed with '}}'");
            return out;
        }
        // For "{{=symbol}}" at i = 0, end is 9 and name is "=symbol"; the = selects the markup map
        // and is then removed, and the scan resumes at 11.
        std::string name = text_.substr(i + 2, end - i - 2);
        const bool markup = !name.empty() && name[0] == '=';
        if (markup) name.erase(0, 1);
        if (markup) {
            auto it = values.markup.find(name);
            if (it == values.markup.end())
                diagnostics.error(path_, line, "the hole {{=" + name + "}} has no drawing");
            else
                out += it->second;
        } else {
            auto it = values.text.find(name);
            if (it == values.text.end())
                diagnostics.error(path_, line, "the hole {{" + name + "}} has no value");
            else
                out += xmlEscape(it->second);
        }
        // Recorded even when the value is missing, so that hole is not reported a second time as
        // not drawn.
        shown.insert(name);
        i = end + 2;
    }
    for (const std::string& name : values.required)
        if (!shown.count(name))
            diagnostics.error(path_, 0,
                              "the template does not draw {{" +
                                  std::string(values.markup.count(name) ? "=" : "") + name +
                                  "}}, so its picture would not follow answers.xml");
    return out;
}

}  // namespace zv::clues
