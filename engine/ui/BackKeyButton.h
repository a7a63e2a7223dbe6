#pragma once

#include "engine/core/Component.h"

namespace eng {

class Scene;

/// Marks the button that the platform back key presses while it is shown: a dialog's only
/// button, or its close button. Phone players close a dialog with the back key and expect it to
/// do what that button does, not to leave the screen beneath with the dialog still up.
class BackKeyButton : public ComponentOf<BackKeyButton> {
  public:
    static constexpr const char* kTypeName = "BackKeyButton";

    /// Presses the marked button that lies on top (drawing order: canvases by sort order, each
    /// depth-first) among those shown in `scene`, as a tap would: it becomes the selected
    /// control and its listeners run. True when there was one, which then takes the key.
    static bool pressTopmost(Scene& scene);
};

}  // namespace eng
