#pragma once

#include "engine/core/Behaviour.h"

namespace zv {

/// Writes the paste bubble's caption in the player's language into its own text each time the
/// bubble comes up (the bubble itself is the engine's and knows no language).
class RotuloPegar : public eng::BehaviourOf<RotuloPegar> {
  public:
    static constexpr const char* kTypeName = "RotuloPegar";

    void OnEnable() override;
};

}  // namespace zv
