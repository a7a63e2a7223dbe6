#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// The documents' pictures: the rigged calculator's key map (it must type the calculator's
/// answer), the boarding pass (its passenger is the recipes password), the keyboard shortcuts
/// and the things-to-do icons in the colours of the notes task answer. The marked grids are
/// drawn with the airport tables they point into (AirportClues).
class DocumentsClues : public ContentCheck {
  public:
    std::string name() const override { return "documents"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
