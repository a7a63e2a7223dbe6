#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// Laura's night city in her chat: six towers whose lit windows, counted from the bottom, are the
/// equalizer's pattern.
class CityLightsClues : public ContentCheck {
  public:
    std::string name() const override { return "chat"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
