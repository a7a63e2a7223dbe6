#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectRef.h"

namespace eng {

class Behaviour;

/// A tree of objects under one root. A scene is built detached (no hooks run), then made live
/// by the scene manager: from then on activation runs the behaviours' hooks.
class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Object& root() { return *root_; }
    const Object& root() const { return *root_; }
    bool isLive() const { return live_; }

    /// Makes the scene live: Awake and OnEnable for every behaviour active in hierarchy, in
    /// depth-first order.
    void activate();
    /// Ends the scene: OnDisable and OnDestroy for every behaviour, sequences stopped.
    void shutdown();

    // Frame passes, called by the engine in its frame order.
    void runFixedUpdate();
    void runStarts();
    void runUpdate();
    void runLateUpdate();
    /// Removes objects destroyed during the frame.
    void flushDestroyed();

    /// Moves an object that survives the change of scene into this scene's root, keeping its
    /// behaviours' state.
    void adoptSurvivor(std::unique_ptr<Object> object);
    /// Takes the root-level objects marked to survive a change of scene out of this scene.
    std::vector<std::unique_ptr<Object>> takeSurvivors();

    size_t behaviourCount() const;

    // Called by objects and behaviours.
    void runActivation(const std::vector<Object*>& changed);
    void runDeactivation(const std::vector<Object*>& changed);
    void enableBehaviour(Behaviour& behaviour);
    void queueDestroy(Object& object);
    void forget(Behaviour& behaviour);

  private:
    void registerBehaviour(Behaviour& behaviour);
    /// OnDisable for a behaviour that is enabled, its sequences stopped first.
    static void disable(Behaviour& behaviour);
    void destroyNow(Object& object);
    template <class F>
    void forEachBehaviour(F&& f);

    std::string name_;
    std::unique_ptr<Object> root_;
    bool live_ = false;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> pendingStarts_;
    std::vector<ObjectRef> destroyQueue_;
    bool needsCompaction_ = false;
};

}  // namespace eng
