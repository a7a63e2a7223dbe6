/*
 * Validates a folder of chat script XML files and records what it finds in a Diagnostics object
 * instead of stopping at the first mistake. The public entry point lists and sorts the .xml files,
 * passes them one by one to a single ScriptChecker, then compares the file stems with the chat
 * keys in ChatRules. For each file the checker goes from the root element to its attributes, then
 * to the steps and their option texts. The checker must outlive the whole loop, because the step
 * keys it remembers from earlier files are what reveals a key shared between two scripts.
 */
#include "tools/chatdb/ChatScriptCheck.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "tools/chatdb/ChatRules.h"
#include "tools/chatdb/XmlSource.h"

namespace zv::chatdb {
namespace {

// Place where a step key was first seen, kept so that a later duplicate can name it.
struct KeyUse {
    std::filesystem::path file;
    int line = 0;
};

// Holds the state that spans files: keys_ grows with each script checked, so a fresh checker per
// file would only notice duplicates inside that one file.
class ScriptChecker {
  public:
    explicit ScriptChecker(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

    void checkFile(const std::filesystem::path& file) {
        XmlSource source;
        // load() has already recorded why it failed, so nothing is added here.
        if (!source.load(file, diagnostics_)) return;
        const pugi::xml_node root = source.document().document_element();
        const int line = source.lineOf(root);
        if (std::strcmp(root.name(), "ChatItem") != 0) {
            diagnostics_.error(
                file, line,
                std::string("the root element is <") + root.name() + ">, expected <ChatItem>");
            // With a foreign root the checks below would only bury this error under a list of
            // missing attributes and unexpected elements.
            return;
        }
        checkChatAttribute(source, root, file.stem().string());
        for (const char* key : {"prefTuKey", "prefOtroKey"})
            checkStepKey(source, root, key);
        // The commitment marker may be empty: that chat lets the player leave after answering.
        if (!root.attribute("prefFin"))
            diagnostics_.error(file, line, "<ChatItem> has no 'prefFin' attribute");

        // Counts <step> elements only, from zero. Comments and unexpected elements do not use up a
        // number, so the step named in a message matches the writer's own count of steps.
        int index = 0;
        for (const pugi::xml_node& node : root.children()) {
            if (node.type() != pugi::node_element) continue;
            if (std::strcmp(node.name(), "step") != 0) {
                diagnostics_.error(
                    file, source.lineOf(node),
                    std::string("unexpected <") + node.name() + ">, expected <step>");
                continue;
            }
            checkStep(source, node, index++);
        }
    }

  private:
    void checkChatAttribute(const XmlSource& source, const pugi::xml_node& root,
                            const std::string& stem) {
        const pugi::xml_attribute chat = root.attribute("chat");
        const int line = source.lineOf(root);
        if (!chat) {
            diagnostics_.error(source.path(), line, "<ChatItem> has no 'chat' attribute");
            return;
        }
        // The file name is compared only once the chat is known to be a real key; otherwise the
        // advice to rename the file would repeat the wrong key.
        if (!ChatRules::isChatKey(chat.value())) {
            diagnostics_.error(source.path(), line,
                               std::string("chat \"") + chat.value() + "\" is not a chat key");
        } else if (stem != chat.value()) {
            diagnostics_.error(source.path(), line,
                               std::string("chat \"") + chat.value() + "\" is in a file named " +
                                   stem + ".xml; name the file " + chat.value() + ".xml");
        }
    }

    void checkStepKey(const XmlSource& source, const pugi::xml_node& root, const char* name) {
        const pugi::xml_attribute key = root.attribute(name);
        const int line = source.lineOf(root);
        if (!key) {
            diagnostics_.error(source.path(), line,
                               std::string("<ChatItem> has no '") + name + "' attribute");
            return;
        }
        // pugixml returns an empty string rather than null, so reading the first character is
        // valid. Returning here also keeps empty keys out of keys_, where two of them would be
        // reported as a shared key.
        if (key.value()[0] == '\0') {
            diagnostics_.error(source.path(), line, std::string("'") + name + "' is empty");
            return;
        }
        // emplace leaves an existing entry untouched and returns it, so `first` points at the
        // earliest use and each later duplicate is reported against that one. Both attributes of a
        // script go into the same map, so a script whose prefTuKey equals its prefOtroKey is
        // reported too.
        const auto [first, inserted] = keys_.emplace(key.value(), KeyUse{source.path(), line});
        if (!inserted) {
            diagnostics_.error(source.path(), line,
                               std::string("step key \"") + key.value() + "\" is already used at " +
                                   first->second.file.string() + ":" +
                                   std::to_string(first->second.line));
        }
    }

    // Works in two passes: the first looks for each required part and its texts, the second looks
    // for elements that are not a required part. `index` is zero-based and shown as index + 1.
    void checkStep(const XmlSource& source, const pugi::xml_node& step, int index) {
        const std::string where = "step " + std::to_string(index + 1);
        static constexpr std::array<const char*, 3> kParts{"primeraOpcion", "segundaOpcion",
                                                           "otro"};
        for (const char* part : kParts) {
            const pugi::xml_node node = step.child(part);
            if (!node) {
                diagnostics_.error(source.path(), source.lineOf(step),
                                   where + " has no <" + part + ">");
                continue;
            }
            // Only the second occurrence is reported, even if there are more; the language texts
            // below are read from the first one.
            if (node.next_sibling(part)) {
                diagnostics_.error(source.path(), source.lineOf(node.next_sibling(part)),
                                   where + " has a second <" + part + ">");
            }
            for (const char* language : {"es", "en"}) {
                const pugi::xml_attribute text = node.attribute(language);
                if (!text) {
                    diagnostics_.error(source.path(), source.lineOf(node),
                                       where + ": <" + part + "> has no '" + language + "' text");
                } else if (text.value()[0] == '\0') {
                    diagnostics_.error(
                        source.path(), source.lineOf(node),
                        where + ": <" + part + "> has an empty '" + language + "' text");
                }
            }
        }
        for (const pugi::xml_node& child : step.children()) {
            // Comments and stray text between the parts are passed over.
            if (child.type() != pugi::node_element) continue;
            const bool known = std::any_of(kParts.begin(), kParts.end(), [&](const char* part) {
                return std::strcmp(child.name(), part) == 0;
            });
            if (!known) {
                diagnostics_.error(source.path(), source.lineOf(child),
                                   where + ": unexpected <" + child.name() + ">");
            }
        }
    }

    Diagnostics& diagnostics_;
    std::map<std::string, KeyUse> keys_;
};

}  // namespace

void ChatScriptCheck::check(const std::filesystem::path& folder, Diagnostics& diagnostics) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // If the folder cannot be opened, the iterator compares equal to the end and ec is set, so the
    // loop body is skipped and the error is reported below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path());
    }
    if (ec) {
        diagnostics.error(folder, 0, "cannot read the chat scripts folder: " + ec.message());
        return;
    }
    // Directory order is unspecified. Sorting makes the messages come out in the same order on
    // each run and fixes which script counts as the first user of a shared key.
    std::sort(files.begin(), files.end());

    std::set<std::string> stems;
    ScriptChecker checker(diagnostics);
    for (const std::filesystem::path& file : files) {
        // Recorded before the file is checked, so a script that is present but broken is not also
        // listed as missing.
        stems.insert(file.stem().string());
        checker.checkFile(file);
    }

    std::string missing;
    for (const std::string_view key : ChatRules::kChatKeys) {
        if (stems.contains(std::string(key))) continue;
        if (!missing.empty()) missing += ", ";
        missing += std::string(key) + ".xml";
    }
    // Both conditions are needed. Thirteen files that include all twelve chats leave `missing`
    // empty but fail the count; twelve files with one misnamed pass the count but leave a key in
    // `missing`.
    if (files.size() != ChatRules::kChatKeys.size() || !missing.empty()) {
        diagnostics.error(folder, 0,
                          "found " + std::to_string(files.size()) +
                              " chat scripts, expected the twelve chats" +
                              (missing.empty() ? std::string() : "; missing " + missing));
    }
}

}  // namespace zv::chatdb
