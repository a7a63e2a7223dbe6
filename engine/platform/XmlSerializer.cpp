/*
 * Ties the field reader and writer to whole documents, files and assets. Saving builds the XML in
 * memory with writeRecordXml and hands the string to writeXmlFile; loading first fetches text with
 * readXmlFile or readXmlAsset and then passes it to readRecordXml. Failures come back as an
 * XmlResult with a message naming the source.
 */
#include "engine/platform/XmlSerializer.h"

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

#include "engine/platform/Assets.h"
#include "engine/platform/Storage.h"
#include "engine/platform/TextJoin.h"
#include "engine/platform/XmlFieldReader.h"
#include "engine/platform/XmlFieldWriter.h"

namespace eng::detail {

std::string writeRecordXml(const char* rootName, const RecordAccess& record) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    XmlFieldWriter writer(document.append_child(rootName));
    record.describe(writer);
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// A null `requiredRoot` accepts any root element. On failure, fields visited before the error may
// already hold their new values, so callers should not count on an unchanged record.
XmlResult readRecordXml(const char* requiredRoot, const RecordAccess& record, std::string_view text,
                        const std::string& sourceName) {
    // Both readers below keep references to this string and to `sourceName`, so it has to outlive
    // them.
    std::string error;
    pugi::xml_document document;
    // Single whitespace-only texts are kept so that a string field of spaces reads back as
    // written; whitespace between elements is still dropped.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // Stating UTF-8 avoids a conversion, so the offsets pugixml reports index the same bytes as
    // `text`, which line numbers rely on.
    pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    // Serves only to format positions, so parse errors read like field errors.
    XmlFieldReader locator(document, text, sourceName, error);
    if (!parsed) {
        return XmlResult::failure(
            locator.located(parsed.offset, joinText({"malformed XML: ", parsed.description()})));
    }
    pugi::xml_node root = document.document_element();
    if (!root) return XmlResult::failure(locator.located(0, "the document has no element"));
    if (requiredRoot && std::strcmp(root.name(), requiredRoot) != 0) {
        return XmlResult::failure(locator.located(
            root, joinText({"expected <", requiredRoot, ">, found <", root.name(), ">"})));
    }
    XmlFieldReader reader(root, text, sourceName, error);
    reader.readRecord(record);
    if (!error.empty()) return XmlResult::failure(error);
    return {};
}

XmlResult writeXmlFile(const std::string& xml, const std::string& path) {
    if (!Storage::writeAllText(path, xml)) return XmlResult::failure(path + ": cannot be written");
    return {};
}

// The existence test only picks the message; `text` is assigned on success alone.
XmlResult readXmlFile(const std::string& path, std::string& text) {
    auto content = Storage::readAllText(path);
    if (!content) {
        return XmlResult::failure(
            path + (Storage::fileExists(path) ? ": cannot be read" : ": file not found"));
    }
    text = std::move(*content);
    return {};
}

// Assets arrive as raw bytes, so the mark that Storage::readAllText drops for files is removed
// here.
XmlResult readXmlAsset(const std::string& name, std::string& text) {
    auto bytes = Assets::readAll(name);
    if (!bytes) return XmlResult::failure(name + ": asset not found or unreadable");
    text.assign(bytes->begin(), bytes->end());
    // A byte-order mark is not part of the document.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return {};
}

}  // namespace eng::detail
