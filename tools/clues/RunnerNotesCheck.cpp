/*
 * Checks that the runner's workout notes lead from workout 1 to the ✓ and spell answer NOTAS. Each
 * nota attribute is parsed into a Note, the trail is walked from note to note, and then notes the
 * walk did not reach are looked for. A workout is known by its place in the file, so workout n is
 * notes[n - 1]. A fault met during the walk ends the run, so that last search needs a trail that
 * got to its ✓.
 */
#include "tools/clues/RunnerNotesCheck.h"

#include <cctype>
#include <filesystem>
#include <vector>

#include "tools/clues/DataAttributes.h"

namespace zv::clues {

namespace {

constexpr const char* kData = "data/runner/workouts.xml";
constexpr const char* kArrow = "→";
constexpr const char* kCheck = "✓";

struct Note {
    std::string letter;  // empty: the workout has no note
    // Counts from 1, as the player does. "F → 0" also parses to 0 without `last`, and the range
    // check in run refuses it.
    int next = 0;        // 0 with `last` set: the end of the trail
    bool last = false;
    bool valid = true;
    int line = 0;
};

/// "F → 5" or "S ✓"; anything else is not a note a player could follow.
Note parse(const std::string& text) {
    Note n;
    // An empty note stays valid, because a workout may have none; it becomes an error only if the
    // trail lands on it.
    if (text.empty()) return n;
    std::size_t at = 0;
    while (at < text.size() && text[at] != ' ')
        ++at;
    n.letter = text.substr(0, at);
    std::string rest = at < text.size() ? text.substr(at + 1) : "";
    if (rest == kCheck) {
        n.last = true;
    } else if (rest.rfind(std::string(kArrow) + " ", 0) == 0) {
        // For "F → 5", rest is "→ 5", and skipping the arrow and one space leaves "5". The arrow's
        // length is taken in bytes, since it is more than one char in UTF-8.
        const std::string number = rest.substr(std::string(kArrow).size() + 1);
        n.valid = !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
        if (n.valid) n.next = std::stoi(number);
    } else {
        n.valid = false;
    }
    // The size counts bytes, so the letter must be a single upper-case character: "f" and "FA"
    // both fail.
    n.valid =
        n.valid && n.letter.size() == 1 && std::isupper(static_cast<unsigned char>(n.letter[0]));
    return n;
}

}  // namespace

void RunnerNotesCheck::run(CheckContext& context) {
    if (!std::filesystem::exists(context.content() / kData)) return;  // the runner not built yet
    zv::chatdb::XmlSource source;
    if (!context.loadXml(kData, source)) return;
    const pugi::xml_node root = source.document().child("workouts");
    std::vector<Note> notes;
    for (pugi::xml_node w : root.children("EntramientoItem")) {
        Note n = parse(w.attribute("nota").value());
        n.line = source.lineOf(w);
        if (!n.valid)
            context.error(source.path(), n.line,
                          std::string("nota=\"") + w.attribute("nota").value() +
                              "\" is neither a letter and the next workout (\"F → 5\") nor the "
                              "last letter (\"S ✓\")");
        // Invalid and empty notes are stored too; leaving one out would shift the later workouts
        // to wrong numbers.
        notes.push_back(n);
    }
    const int rootLine = source.lineOf(root);
    const std::string* answer = context.answer("NOTAS", Lang::Es, source.path(), rootLine);
    // The walk starts by reading notes[0], so an empty list has to stop here.
    if (!answer || notes.empty()) return;
    std::string wanted;
    for (char c : *answer)
        wanted += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    // Follow the trail as a player does, from workout 1.
    std::string letters;
    std::vector<bool> visited(notes.size(), false);
    std::size_t at = 0;
    while (true) {
        const Note& n = notes[at];
        if (!n.valid) return;  // already reported
        if (n.letter.empty()) {
            context.error(
                source.path(), n.line,
                "workout " + std::to_string(at + 1) + " is on the trail of notes but has no note");
            return;
        }
        // This is what makes the loop end: each pass marks a new workout or returns, so there are
        // at most notes.size() full passes.
        if (visited[at]) {
            context.error(source.path(), n.line,
                          "the trail of notes comes back to workout " + std::to_string(at + 1) +
                              " and never reaches the ✓");
            return;
        }
        visited[at] = true;
        letters += n.letter;
        if (wanted.compare(0, letters.size(), letters) != 0) {
            context.error(source.path(), n.line,
                          "the notes spell " + letters + " so far, but answer NOTAS is " + wanted);
            return;
        }
        if (n.last) break;
        // Must come before the subtraction below, where 0 would turn into a huge index.
        if (n.next < 1 || n.next > static_cast<int>(notes.size())) {
            context.error(source.path(), n.line,
                          "the note sends the player to workout " + std::to_string(n.next) +
                              ", which is not in the list");
            return;
        }
        at = static_cast<std::size_t>(n.next - 1);
    }
    // The letters are already known to be a prefix, so a difference here means the ✓ came too
    // early, such as FA for FAST.
    if (letters != wanted)
        context.error(source.path(), notes[at].line,
                      "the trail ends with " + letters + ", but answer NOTAS is " + wanted);
    // A note off the trail would be a letter the player can never place.
    for (std::size_t i = 0; i < notes.size(); ++i)
        if (!notes[i].letter.empty() && !visited[i])
            context.error(source.path(), notes[i].line,
                          "workout " + std::to_string(i + 1) +
                              " has a note, but the trail from workout 1 never reaches it");
}

}  // namespace zv::clues
