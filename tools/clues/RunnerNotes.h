#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// The running log's notes: from workout 1, each note gives a letter and the workout to open
/// next ("F → 5"), until the one with a tick ("S ✓"). The letters, in the order the trail visits
/// them, are the notes lock's password (answer NOTAS) in both languages; a note the trail never
/// reaches would be a letter the player can never place.
class RunnerNotes : public ContentCheck {
  public:
    std::string name() const override { return "runner"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
