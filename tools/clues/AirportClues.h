#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// The airport page's departures and arrivals tables (one per language) and the documents'
/// "marked grids" picture: the yellow marks over the tables' cells must read the tickets code.
class AirportClues : public ContentCheck {
  public:
    std::string name() const override { return "airport"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
