/*
 * Reads the attributes of a data file's elements and hands the file's parts to the functions that
 * draw them. Failures go to the context's diagnostics and come back as an empty text or no value,
 * so a caller can carry on and report more in one run.
 */
#include "tools/clues/DataAttributes.h"

#include <charconv>
#include <cstring>

namespace zv::clues {

std::string DataAttributes::text(const char* name) {
    const pugi::xml_attribute a = node_.attribute(name);
    if (a.empty() || !*a.value()) {
        error(std::string("<") + node_.name() + "> has no '" + name + "'");
        // Empty stands for an error already recorded, so callers only need to test for it.
        return {};
    }
    return a.value();
}

std::string DataAttributes::optional(const char* name, const std::string& fallback) const {
    const pugi::xml_attribute a = node_.attribute(name);
    return a.empty() ? fallback : std::string(a.value());
}

std::string DataAttributes::text(const char* name, Lang lang) {
    return text((std::string(name) + "." + code(lang)).c_str());
}

std::optional<int> DataAttributes::integer(const char* name) {
    const std::string t = text(name);
    if (t.empty()) return std::nullopt;
    int value = 0;
    // from_chars takes a minus sign but no plus sign or leading space, and the end test turns down
    // "12px", where it stops after 12.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size()) {
        error(std::string("'") + name + "' is not a whole number: \"" + t + "\"");
        return std::nullopt;
    }
    return value;
}

void buildDataParts(CheckContext& context, const char* dataFile, const char* rootName,
                    std::initializer_list<DataPart> parts) {
    zv::chatdb::XmlSource source;
    if (!context.loadXml(dataFile, source)) return;
    const pugi::xml_node root = source.document().child(rootName);
    if (!root) {
        context.error(source.path(), 1, std::string("the root element must be <") + rootName + ">");
        return;
    }
    for (const DataPart& p : parts) {
        // child() gives the first element of that name; later ones are not looked at.
        if (pugi::xml_node n = root.child(p.element))
            p.build(context, source, n);
        else
            context.error(source.path(), source.lineOf(root),
                          std::string("<") + rootName + "> has no <" + p.element + ">");
    }
}

}  // namespace zv::clues
