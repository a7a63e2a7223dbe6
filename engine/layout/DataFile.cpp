/*
 * Parses one XML text and keeps the document, its line table and its root element together for the
 * record readers. Faults go to the caller's error list, which must outlive this object. `root_` is
 * set only as the last step, so after a fault `ok()` is false.
 */
#include "engine/layout/DataFile.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/platform/TextJoin.h"

namespace eng {

DataFile::DataFile(std::string_view text, std::string name, const char* root, LayoutErrors& errors)
    : text_(text), name_(std::move(name)), lines_(text_), errors_(errors) {
    // Naming the encoding avoids a guess and a conversion, so the parser's byte offsets can be
    // looked up in `lines_`, built from the same text.
    const pugi::xml_parse_result parsed =
        doc_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        errors_.add(name_, lines_.lineOf(parsed.offset),
                    joinText({"not well-formed XML: ", parsed.description()}));
        return;
    }
    pugi::xml_node element = doc_.document_element();
    if (!element) {
        errors_.add(name_, 1, "no root element");
        return;
    }
    if (root && std::string_view(element.name()) != root) {
        errors_.add(
            name_, lines_.lineOf(element.offset_debug()),
            joinText({"the root element is <", element.name(), ">, expected <", root, ">"}));
        return;
    }
    root_ = element;
}

std::optional<std::string> DataFile::readAsset(const std::string& name, LayoutErrors& errors) {
    if (!Assets::isSafeName(name)) {
        errors.add(name, 0, "data file name must stay inside the content folder");
        return std::nullopt;
    }
    auto text = LayoutLoader::readAsset(name);
    if (!text) errors.add(name, 0, "data file cannot be read");
    return text;
}

}  // namespace eng
