#include "tools/clues/RunnerNotes.h"

#include <cctype>
#include <set>
#include <vector>

#include "tools/clues/DataAttributes.h"

namespace zv::clues {

namespace {

constexpr const char* kData = "data/runner/workouts.xml";
const std::string kArrow = " → ";
const std::string kEnd = " ✓";

struct Workout {
    std::string note;
    int line = 0;
};

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void RunnerNotes::run(CheckContext& context) {
    zv::chatdb::XmlSource source;
    if (!context.loadXml(kData, source)) return;
    const pugi::xml_node root = source.document().document_element();
    std::vector<Workout> workouts;
    for (pugi::xml_node w : root.children("EntramientoItem"))
        workouts.push_back({w.attribute("nota").value(), source.lineOf(w)});
    if (workouts.empty()) {
        context.error(source.path(), source.lineOf(root), "the running log has no workouts");
        return;
    }

    // Follow the trail from workout 1, as the app's clue says.
    std::string letters;
    std::set<size_t> visited;
    size_t at = 0;
    int lastLine = source.lineOf(root);
    while (true) {
        const Workout& w = workouts[at];
        lastLine = w.line;
        if (!visited.insert(at).second) {
            context.error(source.path(), w.line,
                          "the trail of notes comes back to workout " + std::to_string(at + 1) +
                              " and never ends");
            return;
        }
        if (w.note.empty()) {
            context.error(
                source.path(), w.line,
                "the trail leads to workout " + std::to_string(at + 1) + ", which has no note");
            return;
        }
        const unsigned char first = static_cast<unsigned char>(w.note[0]);
        if (!std::isupper(first)) {
            context.error(source.path(), w.line,
                          "the note \"" + w.note + "\" does not start with a capital letter");
            return;
        }
        letters += w.note[0];
        const std::string rest = w.note.substr(1);
        if (rest == kEnd) break;
        if (rest.rfind(kArrow, 0) != 0) {
            context.error(source.path(), w.line,
                          "the note \"" + w.note +
                              "\" is neither a letter with the next workout (\"F → 5\") nor the "
                              "end (\"S ✓\")");
            return;
        }
        const std::string number = rest.substr(kArrow.size());
        size_t next = 0;
        for (char c : number)
            next = std::isdigit(static_cast<unsigned char>(c)) && next < 1000
                       ? next * 10 + static_cast<size_t>(c - '0')
                       : 1000;
        if (number.empty() || next < 1 || next > workouts.size()) {
            context.error(source.path(), w.line,
                          "the note \"" + w.note + "\" sends the player to workout " + number +
                              ", but the log has " + std::to_string(workouts.size()));
            return;
        }
        at = next - 1;
    }

    for (Lang lang : kLanguages) {
        const std::string* answer = context.answer("NOTAS", lang, source.path(), lastLine);
        if (answer && lower(letters) != lower(*answer))
            context.error(source.path(), lastLine,
                          "the runner notes spell " + letters + ", but answer NOTAS (" +
                              code(lang) + ") is " + *answer);
    }
}

}  // namespace zv::clues
