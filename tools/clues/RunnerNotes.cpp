/*
 * Checks that the notes of the running log form a trail from workout 1 to an end mark, and that
 * its letters spell the answer NOTAS in each language. All notes are parsed first, then the trail
 * is followed from note to note, its letters are compared with the answers, and last come the
 * notes it never reached. Each stage relies on the one before, so a malformed note or a broken
 * trail ends the check early.
 */
#include "tools/clues/RunnerNotes.h"

#include <cctype>
#include <vector>

#include "tools/clues/DataAttributes.h"

namespace zv::clues {

namespace {

constexpr const char* kData = "data/runner/workouts.xml";
// Arrow and tick take several bytes in UTF-8, so the code below uses size() rather than counting
// characters. The spaces are part of the pattern: "F→5" is not a note.
const std::string kArrow = " → ";
const std::string kEnd = " ✓";

struct Note {
    std::string text;
    char letter = 0;  // 0: the workout has no note
    size_t next = 0;  // the workout to open next, from 1; 0 with `last`
    bool last = false;
    bool valid = true;
    int line = 0;
};

/// "F → 5" or "S ✓"; anything else is not a note a player could follow.
Note parse(const std::string& text, int line) {
    Note n{text, 0, 0, false, true, line};
    // No text is valid and leaves letter at 0: a workout may lack a note as long as the trail does
    // not lead to it.
    if (text.empty()) return n;
    const std::string rest = text.substr(1);
    n.valid = std::isupper(static_cast<unsigned char>(text[0])) != 0;
    n.letter = text[0];
    if (rest == kEnd) {
        n.last = true;
    } else if (rest.rfind(kArrow, 0) == 0) {
        const std::string number = rest.substr(kArrow.size());
        // Digits alone, and at most three of them, keep std::stoul from throwing. "0" passes here
        // and is caught by the range test on the trail.
        n.valid = n.valid && !number.empty() && number.size() < 4 &&
                  number.find_first_not_of("0123456789") == std::string::npos;
        if (n.valid) n.next = std::stoul(number);
    } else {
        n.valid = false;
    }
    return n;
}

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void RunnerNotes::run(CheckContext& context) {
    zv::chatdb::XmlSource source;
    if (!context.loadXml(kData, source)) return;
    const pugi::xml_node root = source.document().document_element();
    const int rootLine = source.lineOf(root);
    std::vector<Note> notes;
    bool valid = true;
    for (pugi::xml_node w : root.children("EntramientoItem")) {
        notes.push_back(parse(w.attribute("nota").value(), source.lineOf(w)));
        // All workouts are parsed before giving up, so one run reports every malformed note.
        if (notes.back().valid) continue;
        valid = false;
        context.error(source.path(), notes.back().line,
                      "the note \"" + notes.back().text +
                          "\" is neither a capital letter with the next workout (\"F → 5\") nor "
                          "the end (\"S ✓\")");
    }
    // The trail starts by reading notes[0], so an empty log must end here.
    if (notes.empty()) {
        context.error(source.path(), rootLine, "the running log has no workouts");
        return;
    }
    if (!valid) return;

    // Follow the trail from workout 1, as the app's clue says.
    std::vector<size_t> trail;
    std::vector<bool> visited(notes.size(), false);
    // at counts from 0, while the notes and the messages count from 1. Each round marks a new
    // workout or leaves, so the loop ends: with 1 → 3 → 1, the third round finds workout 1
    // visited.
    for (size_t at = 0;;) {
        const Note& n = notes[at];
        if (visited[at]) {
            context.error(source.path(), n.line,
                          "the trail of notes comes back to workout " + std::to_string(at + 1) +
                              " and never ends");
            return;
        }
        visited[at] = true;
        if (!n.letter) {
            context.error(
                source.path(), n.line,
                "the trail leads to workout " + std::to_string(at + 1) + ", which has no note");
            return;
        }
        trail.push_back(at);
        if (n.last) break;
        // Must come before the subtraction below, where a next of 0 would wrap round to a huge
        // index.
        if (n.next < 1 || n.next > notes.size()) {
            context.error(source.path(), n.line,
                          "the note \"" + n.text + "\" sends the player to workout " +
                              std::to_string(n.next) + ", but the log has " +
                              std::to_string(notes.size()));
            return;
        }
        at = n.next - 1;
    }

    // The error goes to the first note whose letter parts from the answer: the one to mend.
    for (Lang lang : kLanguages) {
        const std::string* answer = context.answer("NOTAS", lang, source.path(), rootLine);
        if (!answer) continue;
        const std::string wanted = upper(*answer);
        std::string letters;
        for (size_t at : trail) {
            letters += notes[at].letter;
            // Compares a growing prefix: if CASA is wanted and the notes give C, A, X, the third
            // one is reported. A trail that is too long fails at its first extra letter, because
            // the longer string can't equal the whole answer.
            if (wanted.compare(0, letters.size(), letters) == 0) continue;
            context.error(source.path(), notes[at].line,
                          "the notes spell " + letters + " so far, but answer NOTAS (" +
                              code(lang) + ") is " + wanted);
            break;
        }
        // True just for a trail that is right but too short. After a mismatch letters is no prefix
        // any more, so a language gets one error, not two. trail.back() exists because the loop
        // above ends normally after adding at least one workout.
        if (letters.size() < wanted.size() && wanted.compare(0, letters.size(), letters) == 0)
            context.error(source.path(), notes[trail.back()].line,
                          "the trail ends with " + letters + ", but answer NOTAS (" + code(lang) +
                              ") is " + wanted);
    }
    // Workouts without a note may lie off the trail; one with a note would mislead a player who
    // reads the log in order.
    for (size_t i = 0; i < notes.size(); ++i)
        if (notes[i].letter && !visited[i])
            context.error(source.path(), notes[i].line,
                          "workout " + std::to_string(i + 1) +
                              " has a note, but the trail from workout 1 never reaches it");
}

}  // namespace zv::clues
