#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// BoxToBox's pictures: the shared receipt with the amounts the calculator types, the two
/// Design drawings (the cats and the fish of the brightness code), Hugo's "verdad.html" listing
/// with the red letters of the maps password, and the bad jokes.
class BoxToBoxClues : public ContentCheck {
  public:
    std::string name() const override { return "boxtobox"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
