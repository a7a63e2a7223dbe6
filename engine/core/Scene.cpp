/*
 * Drives the behaviours of one object tree through their life: awake, enable, start, per-frame
 * updates, disable and destroy. Flags on each behaviour record how far it has come, and they are
 * set before the matching hook is called so that a nested call sees the new state. Activation
 * fills a list of pending starts, the start pass empties it, and the update passes visit only
 * behaviours that are both enabled and started. Destruction is queued during the frame and carried
 * out by the flush, which also removes the empty slots left in the behaviour list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameDirty.h"
#include "engine/core/SequenceRunner.h"

namespace eng {

namespace {
void collectActive(Object& o, std::vector<Object*>& out) {
    if (!o.activeInHierarchy()) return;
    out.push_back(&o);
    for (size_t i = 0; i < o.childCount(); ++i)
        collectActive(*o.child(i), out);
}

// Parents come before their children, and inactive objects are included, unlike in collectActive.
void collectAll(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (size_t i = 0; i < o.childCount(); ++i)
        collectAll(*o.child(i), out);
}

// Weak references: a hook may destroy objects of the list being walked.
std::vector<ObjectRef> refsOf(const std::vector<Object*>& objects) {
    std::vector<ObjectRef> refs;
    refs.reserve(objects.size());
    for (auto* o : objects)
        refs.push_back(o->ref());
    return refs;
}

template <class F>
void forEachBehaviourOf(Object& o, F&& f) {
    // Snapshot: a hook may add components to its own object.
    std::vector<Behaviour*> list;
    for (auto& c : o.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
    for (auto* b : list)
        f(*b);
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Object>("Root")) {
    // Set before the refresh, because an object counts as active in hierarchy only inside a scene.
    root_->rootScene_ = this;
    root_->refreshActiveInHierarchy();
}

Scene::~Scene() {
    shutdown();
    // Freed explicitly while the behaviour lists still exist; member destruction in reverse order
    // would destroy those lists before the tree.
    root_.reset();
}

void Scene::activate() {
    if (live_) return;
    live_ = true;
    FrameDirty::mark();
    std::vector<Object*> active;
    collectActive(*root_, active);
    runActivation(active);
}

void Scene::shutdown() {
    if (!live_) return;
    std::vector<Object*> all;
    collectAll(*root_, all);
    const std::vector<ObjectRef> refs = refsOf(all);
    // All OnDisable hooks run before the first OnDestroy, and each reference is resolved again in
    // the second pass because a hook may have freed objects.
    for (auto& r : refs)
        if (Object* o = r.get()) forEachBehaviourOf(*o, [](Behaviour& b) { disable(b); });
    for (auto& r : refs) {
        Object* o = r.get();
        if (!o) continue;
        forEachBehaviourOf(*o, [](Behaviour& b) {
            // A behaviour that never woke gets no OnDestroy.
            if (b.awake_) b.OnDestroy();
        });
    }
    live_ = false;
}

void Scene::disable(Behaviour& b) {
    if (!b.enabled_) return;
    // Cleared before the hook, so a nested attempt to disable the same behaviour returns at once.
    b.enabled_ = false;
    if (auto* runner = SequenceRunner::current()) runner->stopOwner(&b);
    b.OnDisable();
}

void Scene::registerBehaviour(Behaviour& b) {
    if (b.registered_) return;
    b.registered_ = true;
    b.scene_ = this;
    behaviours_.push_back(&b);
}

// Slots are set to null rather than erased, so that a frame pass walking the list by index neither
// skips nor repeats a neighbour. The awake, enabled and started flags stay as they are, which lets
// another scene adopt the behaviour in its present state.
void Scene::forget(Behaviour& b) {
    for (auto*& slot : behaviours_)
        if (slot == &b) slot = nullptr;
    for (auto*& slot : pendingStarts_)
        if (slot == &b) slot = nullptr;
    b.registered_ = false;
    b.startPending_ = false;
    b.scene_ = nullptr;
    needsCompaction_ = true;
}

void Scene::enableBehaviour(Behaviour& b) {
    Object& o = b.object();
    if (!o.activeInHierarchy() || o.isDestroyed()) return;
    if (!b.awake_) {
        b.awake_ = true;
        registerBehaviour(b);
        b.Awake();
    }
    // Awake may have hidden its own object: then OnEnable waits for the next activation.
    if (!o.activeInHierarchy() || b.enabled_) return;
    b.enabled_ = true;
    b.OnEnable();
    // Start happens once in a behaviour's life: showing it again calls OnEnable but queues nothing
    // once it has started.
    if (!b.started_ && !b.startPending_) {
        b.startPending_ = true;
        pendingStarts_.push_back(&b);
    }
}

void Scene::runActivation(const std::vector<Object*>& changed) {
    for (auto& r : refsOf(changed)) {
        Object* o = r.get();
        // An earlier hook in this walk may have hidden the object again, so its state is checked
        // at its turn.
        if (!o || !o->activeInHierarchy()) continue;
        forEachBehaviourOf(*o, [this](Behaviour& b) { enableBehaviour(b); });
    }
}

void Scene::runDeactivation(const std::vector<Object*>& changed) {
    for (auto& r : refsOf(changed)) {
        Object* o = r.get();
        if (!o || o->activeInHierarchy()) continue;
        forEachBehaviourOf(*o, [o](Behaviour& b) {
            // Checked for each behaviour, since one OnDisable may show the object again and the
            // rest must then stay enabled.
            if (!o->activeInHierarchy()) disable(b);
        });
    }
}

void Scene::runStarts() {
    // Behaviours enabled by a Start hook start in the next frame's pass.
    auto pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto* b : pending) {
        if (!b) continue;
        // Cleared even when the start is skipped below; otherwise the next enable would not queue
        // the behaviour again.
        b->startPending_ = false;
        if (b->started_) continue;
        if (!b->enabled_) continue;  // hidden before it started: starts when shown again
        b->started_ = true;
        b->Start();
    }
}

template <class F>
void Scene::forEachBehaviour(F&& f) {
    // By index: hooks may register new behaviours (the vector may grow) or forget some.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        // A behaviour registered by a hook during the pass is reached by the loop but skipped
        // until its Start has run.
        if (b && b->enabled_ && b->started_ && !b->object().isDestroyed()) f(*b);
    }
}

void Scene::runFixedUpdate() {
    forEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
}
void Scene::runUpdate() {
    forEachBehaviour([](Behaviour& b) { b.Update(); });
}
void Scene::runLateUpdate() {
    forEachBehaviour([](Behaviour& b) { b.LateUpdate(); });
}

void Scene::queueDestroy(Object& object) {
    // The weak reference makes duplicates harmless: if an object is queued twice, or after its
    // parent, the later entry is empty once the first has freed it.
    destroyQueue_.push_back(object.ref());
}

void Scene::destroyNow(Object& object) {
    // Hidden first (OnDisable, sequences stopped), then OnDestroy, then freed.
    if (object.activeInHierarchy() && live_) {
        std::vector<Object*> subtree;
        collectActive(object, subtree);
        // The whole subtree is marked inactive before any hook runs, because runDeactivation skips
        // objects that still count as active.
        for (auto* o : subtree)
            o->activeInHierarchy_ = false;
        runDeactivation(subtree);
    }
    std::vector<Object*> all;
    collectAll(object, all);
    for (auto* o : all)
        forEachBehaviourOf(*o, [](Behaviour& b) {
            if (b.awake_) b.OnDestroy();
        });
    // The returned owner is discarded, which frees the subtree. An object without a parent gets
    // its hooks but is not freed here.
    if (object.parent()) object.detachFromParent();
}

void Scene::flushDestroyed() {
    // Repeats because OnDisable or OnDestroy may queue further objects, which then go in the same
    // flush.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : queue)
            if (Object* o = r.get()) destroyNow(*o);
    }
    if (needsCompaction_) {
        std::erase(behaviours_, nullptr);
        needsCompaction_ = false;
    }
}

std::vector<std::unique_ptr<Object>> Scene::takeSurvivors() {
    // Gathered first, since detaching a child shifts the indexes of those after it.
    std::vector<Object*> marked;
    for (size_t i = 0; i < root_->childCount(); ++i)
        if (root_->child(i)->dontDestroyOnLoad()) marked.push_back(root_->child(i));
    std::vector<std::unique_ptr<Object>> out;
    for (auto* o : marked) {
        // The behaviours move with their object: this scene forgets them first.
        std::vector<Object*> all;
        collectAll(*o, all);
        for (auto* x : all)
            forEachBehaviourOf(*x, [this](Behaviour& b) {
                if (b.registered_) forget(b);
            });
        out.push_back(o->detachFromParent());
    }
    return out;
}

// Runs no hooks: the behaviours keep their flags and are only registered here. One that was
// enabled but not yet started lost its place in the old scene's queue through forget, so it is
// queued again.
void Scene::adoptSurvivor(std::unique_ptr<Object> object) {
    Object& o = *object;
    object->parent_ = root_.get();
    root_->children_.push_back(std::move(object));
    std::vector<Object*> all;
    collectAll(o, all);
    for (auto* x : all)
        forEachBehaviourOf(*x, [this](Behaviour& b) {
            if (b.awake_) registerBehaviour(b);
            if (b.enabled_ && !b.started_ && !b.startPending_) {
                b.startPending_ = true;
                pendingStarts_.push_back(&b);
            }
        });
    FrameDirty::mark();
}

size_t Scene::behaviourCount() const {
    // Forgotten behaviours leave null slots until the next flush, so the list's size would count
    // too many.
    return static_cast<size_t>(
        std::count_if(behaviours_.begin(), behaviours_.end(), [](Behaviour* b) { return b; }));
}

}  // namespace eng
