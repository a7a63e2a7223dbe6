/*
 * Joins a relative path to the content folder and loads it, passing the shared diagnostics along
 * for any failure.
 */
#include "tools/clues/ContentCheck.h"

namespace zv::clues {

bool CheckContext::loadXml(const std::string& relative, zv::chatdb::XmlSource& source) {
    return source.load(content_ / relative, diagnostics_);
}

bool CheckContext::loadTemplate(const std::string& relative, SvgTemplate& svg) {
    return svg.load(content_ / relative, diagnostics_);
}

}  // namespace zv::clues
