#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// The notes screen against the things-to-do picture: the task list steps through the picture's
/// colours in their order, each with the same second sign, and every task starts in one of them
/// (a task in another colour could never be tapped to the right one).
class NotesClues : public ContentCheck {
  public:
    std::string name() const override { return "notes"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
