#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// The inbox's data: the recipe site's reminder gives the recipes login's user number, in each
/// language, as a number of its own (not a part of a longer one).
class MailClues : public ContentCheck {
  public:
    std::string name() const override { return "mail"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
