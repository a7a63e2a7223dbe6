#pragma once

#include "engine/ui/Graphic.h"

namespace eng {

class Camera3D;

/// A window onto the 3D world inside a UI screen: draws the active 3D quads below its object, as
/// its camera sees them, into its rectangle, in the UI's drawing order (over what lies before it,
/// such as a live camera image, under what comes after, such as texts placed by Anchor3D).
class View3D : public ComponentOf<View3D, Graphic> {
  public:
    static constexpr const char* kTypeName = "View3D";
    View3D() { raycastTarget_ = false; }

    Camera3D* camera() const { return camera_; }
    void setCamera(Camera3D* camera);
    void draw(RenderContext& ctx) override;
    void remapReferences(const CloneMap& map) override;

  private:
    Camera3D* camera_ = nullptr;
};

}  // namespace eng
