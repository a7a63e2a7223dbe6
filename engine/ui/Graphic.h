#pragma once

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace eng {

class RenderContext;

/// Something drawn in its object's rectangle: an image, a raw image, a text. A graphic with
/// `raycastTarget` set receives pointer presses (the topmost one under the finger wins).
class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void setColor(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    /// Draws into the object's current screen rectangle.
    virtual void draw(RenderContext& ctx) = 0;

  protected:
    Color color_{255, 255, 255, 255};
    bool raycastTarget_ = true;
};

}  // namespace eng
