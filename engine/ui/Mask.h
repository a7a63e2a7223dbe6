#pragma once

#include "engine/core/Component.h"

namespace eng {

/// Clips the object's children to its rectangle; a round mask also cuts pictures below it to
/// an ellipse (round avatars).
class Mask : public ComponentOf<Mask> {
  public:
    static constexpr const char* kTypeName = "Mask";
    bool round() const { return round_; }
    void setRound(bool on) { round_ = on; }

  private:
    bool round_ = false;
};

}  // namespace eng
