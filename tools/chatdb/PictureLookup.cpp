/*
 * Decides whether the text of a picture bubble names a picture that exists on disk, and words the
 * problem if it does not. problemWith() splits the text into words to tell the greeting-card form
 * from a single picture, checks the name's characters first and only then asks exists() to look in
 * the folders. The extra folders are searched for single pictures, not for greeting cards.
 */
#include "tools/chatdb/PictureLookup.h"

#include <cctype>
#include <sstream>
#include <system_error>
#include <vector>

namespace zv::chatdb {
namespace {

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

}  // namespace

bool PictureLookup::isPictureName(std::string_view name) {
    if (name.empty()) return false;
    if (std::isspace(static_cast<unsigned char>(name.front())) ||
        std::isspace(static_cast<unsigned char>(name.back())))
        return false;
    for (const char c : name) {
        // Without the cast, bytes above 0x7f would be negative where char is signed and fall under
        // 0x20, so accented UTF-8 names would be refused.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == '.' || c == ':' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool PictureLookup::exists(const std::filesystem::path& folder, std::string_view name) const {
    std::error_code ec;
    for (const char* extension : {".svg", ".png"}) {
        // The error_code overload turns a missing or unreadable path into "not found" instead of
        // an exception.
        if (std::filesystem::is_regular_file(folder / (std::string(name) + extension), ec))
            return true;
    }
    return false;
}

std::string PictureLookup::problemWith(std::string_view text) const {
    const std::vector<std::string> words = wordsOf(text);
    // The sheet word alone also enters this branch and is reported as incomplete, not looked up as
    // a single picture.
    if (!words.empty() && words.front() == kSheetWord) {
        if (words.size() != 2) {
            return "picture text \"" + std::string(text) +
                   "\" must be \"felicitaciones\", one space and one picture name";
        }
        if (!isPictureName(words[1]))
            return "\"" + words[1] + "\" cannot be a picture name (no folders, dots or blanks)";
        if (!exists(folder_ / kSheetWord, words[1])) {
            return "picture \"" + words[1] + "\" of the felicitaciones sheet does not exist: " +
                   (folder_ / kSheetWord / (words[1] + ".svg")).string();
        }
        return {};
    }
    if (!isPictureName(text)) {
        return "\"" + std::string(text) +
               "\" cannot be a picture name (no folders, dots or surrounding blanks)";
    }
    bool found = exists(folder_, text);
    for (const std::filesystem::path& folder : extra_)
        found = found || exists(folder, text);
    if (!found) {
        return "picture \"" + std::string(text) +
               "\" does not exist: " + (folder_ / (std::string(text) + ".svg")).string();
    }
    return {};
}

}  // namespace zv::chatdb
