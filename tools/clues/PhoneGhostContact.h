#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// The phone's contacts: the app gives the ghost picture to every name holding "21" or "31", so
/// in each language exactly one name may hold them, and it names every line of the BoxToBox
/// listing whose red letters spell the maps password (`<verdad lines="...">`).
class PhoneGhostContact : public ContentCheck {
  public:
    std::string name() const override { return "phone"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
