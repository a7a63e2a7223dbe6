/*
 * Loads the answers document with XmlSource and turns each answer element into an Answer, adding
 * every problem it finds to the caller's diagnostics. A problem inside one answer does not stop
 * the reading, so one run can report many. The returned list may therefore hold incomplete
 * answers, and a caller must look at the diagnostics before using it. Texts are read first, then
 * the solution is compared with the value, and last the constant names are claimed.
 */
#include "tools/answers/AnswersReader.h"

#include <cstring>
#include <map>
#include <set>

#include "tools/chatdb/XmlSource.h"

namespace zv::answers {
namespace {

using zv::chatdb::Diagnostics;
using zv::chatdb::XmlSource;

// Reads the es and en attributes of `node`, treating an empty one like a missing one. Both
// languages are tried before giving up, so a node lacking both gets two errors; a half-filled pair
// is never returned.
std::optional<TextPair> textPair(const XmlSource& source, const pugi::xml_node& node,
                                 Diagnostics& diagnostics) {
    TextPair pair;
    bool complete = true;
    for (const char* language : {"es", "en"}) {
        const pugi::xml_attribute attribute = node.attribute(language);
        if (!attribute || attribute.value()[0] == '\0') {
            diagnostics.error(source.path(), source.lineOf(node),
                              std::string("<") + node.name() + "> has no '" + language + "' text");
            complete = false;
            continue;
        }
        (std::strcmp(language, "es") == 0 ? pair.es : pair.en) = attribute.value();
    }
    if (!complete) return std::nullopt;
    return pair;
}

// Looks for the value inside the solution byte by byte, so case, accents and spacing must match: a
// solution saying "Mapas" does not contain the answer "MAPAS". Each language is compared only with
// its own text. An answer without a solution passes.
void checkSolution(const XmlSource& source, const pugi::xml_node& node, const Answer& answer,
                   Diagnostics& diagnostics) {
    if (!answer.solution) return;
    // The members are references into `answer`, which outlives the loop, so no text is copied.
    struct Language {
        const char* name;
        const std::string& value;
        const std::string& solution;
    };
    for (const Language& language : {Language{"Spanish", answer.value.es, answer.solution->es},
                                     Language{"English", answer.value.en, answer.solution->en}}) {
        if (language.solution.find(language.value) != std::string::npos) continue;
        diagnostics.error(source.path(), source.lineOf(node.child("solution")),
                          std::string("the ") + language.name + " solution of " + answer.id +
                              " does not contain its answer \"" + language.value + "\"");
    }
}

}  // namespace

// The first character must be a letter, since a C++ name cannot start with a digit: "MAPAS_2"
// passes, while "2_MAPAS", "_MAPAS" and an empty id do not.
bool AnswersReader::isConstantName(const std::string& id) {
    if (id.empty() || id.front() < 'A' || id.front() > 'Z') return false;
    for (const char c : id) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

std::vector<Answer> AnswersReader::read(const std::filesystem::path& path,
                                        Diagnostics& diagnostics) {
    XmlSource source;
    if (!source.load(path, diagnostics)) return {};
    const pugi::xml_node root = source.document().document_element();
    if (std::strcmp(root.name(), "answers") != 0) {
        diagnostics.error(
            path, source.lineOf(root),
            std::string("the root element is <") + root.name() + ">, expected <answers>");
        return {};
    }

    std::vector<Answer> answers;
    std::map<std::string, int> constantLines;  // every generated name, to catch clashes
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        const int line = source.lineOf(node);
        if (std::strcmp(node.name(), "answer") != 0) {
            diagnostics.error(path, line,
                              std::string("unexpected <") + node.name() + ">, expected <answer>");
            continue;
        }
        Answer answer;
        answer.line = line;
        // A missing attribute reads as empty text, which isConstantName then refuses.
        answer.id = node.attribute("id").value();
        answer.lock = node.attribute("lock").value();
        if (!isConstantName(answer.id)) {
            diagnostics.error(
                path, line,
                "answer id \"" + answer.id + "\" is not an upper snake case name (A-Z, 0-9, _)");
            continue;
        }
        const std::optional<TextPair> value = textPair(source, node, diagnostics);
        if (value) answer.value = *value;

        // Kept apart from the slots because an incomplete first clue leaves its slot empty, and a
        // second one must still count as a repeat. The first element is the one that is kept.
        std::set<std::string> seen;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string name = child.name();
            std::optional<TextPair>* slot = name == "clue1"      ? &answer.clue1
                                            : name == "clue2"    ? &answer.clue2
                                            : name == "solution" ? &answer.solution
                                                                 : nullptr;
            if (!slot) {
                diagnostics.error(path, source.lineOf(child),
                                  "unexpected <" + name + "> in answer " + answer.id);
                continue;
            }
            if (!seen.insert(name).second) {
                diagnostics.error(path, source.lineOf(child),
                                  "answer " + answer.id + " has a second <" + name + ">");
                continue;
            }
            *slot = textPair(source, child, diagnostics);
        }
        if (value) checkSolution(source, node, answer, diagnostics);

        // All four names are claimed even when the answer has no clues or solution. An answer
        // "MAPAS" thus clashes with another whose id is "MAPAS_PISTA_1", and a repeated id is
        // reported four times, once per name. The map keeps the line of the first claim, which the
        // message quotes.
        for (const std::string& constant :
             {answer.id, answer.id + "_PISTA_1", answer.id + "_PISTA_2", answer.id + "_SOLUCION"}) {
            const auto [first, inserted] = constantLines.emplace(constant, line);
            if (!inserted) {
                diagnostics.error(path, line,
                                  "answer " + answer.id + " gives the name " + constant +
                                      ", already given at line " + std::to_string(first->second));
            }
        }
        answers.push_back(std::move(answer));
    }
    return answers;
}

}  // namespace zv::answers
