#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// The recipe's data: the music lock's riddle asks for half the dough, so the grams of the
/// recipe's first ingredient group (the dough) add up to twice the music answer, and every
/// dough ingredient is weighed.
class RecipeClues : public ContentCheck {
  public:
    std::string name() const override { return "recipe"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
