#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/answers/Answer.h"

namespace zv::answers {

/// Renders the game's header of puzzle answers: one constant per answer and per clue text, in
/// namespace zv::Respuestas, so that locks and clue panels share the very same strings.
class RespuestasHeader {
  public:
    static std::string render(const std::vector<Answer>& answers);

    /// `text` as a C++ string literal, quotes included. UTF-8 stays as it is; quotes,
    /// backslashes and control characters are escaped.
    static std::string literal(std::string_view text);
};

}  // namespace zv::answers
