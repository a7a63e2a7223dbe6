#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// The weather app's clip: the weather symbols one after another, each with the digit of the
/// internet password beside it, in the order that spells the password.
class WeatherClip : public ContentCheck {
  public:
    std::string name() const override { return "weather"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues
