#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace eng {

class Scene;

/// A component with game code. Hooks, with the engine's exact meanings:
/// - Awake: once, the first time the object is active in hierarchy in a live scene;
/// - OnEnable: right after Awake, and every time the object becomes active in hierarchy again;
/// - Start: once, before the first Update, so after the first OnEnable;
/// - OnDisable: when the object stops being active in hierarchy (its sequences stop first);
/// - FixedUpdate at 50 Hz, then per frame Update and LateUpdate while active;
/// - OnDestroy: when the object is destroyed (after OnDisable).
class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

    /// Starts a timed sequence owned by this behaviour. Its body runs synchronously up to its
    /// first wait. It stops when the object stops being active in hierarchy or is destroyed.
    SequenceHandle startSequence(Sequence sequence);
    /// Stops every sequence this behaviour owns.
    void stopAllSequences();

    bool isAwake() const { return awake_; }
    bool isEnabledInScene() const { return enabled_; }
    bool hasStarted() const { return started_; }

  private:
    friend class Scene;
    friend class Object;
    bool awake_ = false;
    bool enabled_ = false;  // OnEnable called without a matching OnDisable
    bool started_ = false;
    bool startPending_ = false;
    bool registered_ = false;
    Scene* scene_ = nullptr;
};

/// ComponentOf for behaviours.
template <class Derived>
using BehaviourOf = ComponentOf<Derived, Behaviour>;

}  // namespace eng
