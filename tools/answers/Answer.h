#pragma once

#include <optional>
#include <string>

namespace zv::answers {

/// A text in both languages, as the game's LocalizedText holds it.
struct TextPair {
    std::string es;
    std::string en;
};

/// One puzzle answer of content/answers.xml with the clue texts that lead to it. Locks compare
/// against `value`, clue panels show the clues, so both come from this one place.
struct Answer {
    std::string id;
    std::string lock;
    TextPair value;
    std::optional<TextPair> clue1;
    std::optional<TextPair> clue2;
    std::optional<TextPair> solution;
    int line = 0;
};

}  // namespace zv::answers
