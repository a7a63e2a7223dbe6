#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

class View3D;

/// Pins a piece of UI to a point of the 3D world seen through the nearest View3D above it: every
/// frame its object moves to where the point shows on screen, grows and shrinks with the
/// distance, and its children are shown only while the point (with `radius` around it) lies in
/// the camera's view. So texts placed in the world are read like any other text, and what the
/// camera does not see is hidden, to the eye, the finger and the automation driver alike; the
/// 3D quads below it are culled the same way.
///
/// The view is taken to fill its parent's rectangle (as a full-screen camera view does); the
/// anchor's own anchors are set to the projected point, so no layout pass is needed first.
class Anchor3D : public BehaviourOf<Anchor3D> {
  public:
    static constexpr const char* kTypeName = "Anchor3D";

    glm::vec3 position{0, 0, 5};
    /// World units around the point that must be in view for the children to show.
    float radius = 0.5f;
    /// At this distance the children show at their own size.
    float referenceDistance = 5;

    /// True while the point is in the camera's view (updated each frame).
    bool inView() const { return inView_; }

    void OnEnable() override;
    void LateUpdate() override;

  private:
    void refresh();
    View3D* findView() const;
    bool inView_ = false;
    bool applied_ = false;
};

}  // namespace eng
