#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// The gallery's city photos (one letter of the documents password each, ordered by the dots of
/// their badge) and Hugo's whiteboard with the brightness formula.
class GalleryClues : public ContentCheck {
  public:
    std::string name() const override { return "gallery"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
