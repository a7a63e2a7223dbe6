#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

/// For a button that opens the on-screen keyboard for a line the game draws itself from what is
/// typed (no InputField of its own): held down, it opens the keyboard as its tap would and
/// offers the paste bubble, whose tap types what was copied into that keyboard.
class KeyboardLinePaste : public BehaviourOf<KeyboardLinePaste>, public LongPressHandler {
  public:
    static constexpr const char* kTypeName = "KeyboardLinePaste";

    void onLongPress(const PointerEvent& e) override;
};

}  // namespace eng
