#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class Camera3D;
}

namespace zv {

/// An arrow marker of the camera puzzle: once, when created, it turns its back to the viewing
/// camera (its forward axis from the camera through it and on), so its arrow reads the right way
/// round from where the player stands; the 3D layer draws both faces, and a marker facing the
/// camera would show its arrow mirrored. It is not turned again when the camera moves.
class FechasController : public eng::BehaviourOf<FechasController> {
  public:
    static constexpr const char* kTypeName = "FechasController";
    /// The main camera; null takes the first camera of the scene.
    eng::Camera3D* camera = nullptr;

    void Awake() override;
};

}  // namespace zv
