#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// The runner's workout notes: from workout 1, each note gives a letter and the workout to open
/// next ("F → 5"), until the note with the check mark ("S ✓"). The letters collected on the way
/// are the notes lock's answer.
class RunnerNotesCheck : public ContentCheck {
  public:
    std::string name() const override { return "runner"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
