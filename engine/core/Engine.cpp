/*
 * Drives a frame by calling the scene, the registered systems, the sequences and the tweens in a
 * fixed order, and publishes the engine and two of its parts through process-wide pointers on
 * construction. Systems are held as plain pointers, so each must outlive its registration.
 */
#include "engine/core/Engine.h"

#include <algorithm>

namespace eng {

namespace {
Engine* gEngine = nullptr;
}

Engine::Engine(bool deterministicClock) : time_(deterministicClock), sequences_(time_) {
    gEngine = this;
    scenes_.setDeterministicLoads(deterministicClock);
    SequenceRunner::setCurrent(&sequences_);
    Tweens::setCurrent(&tweens_);
}

Engine::~Engine() {
    // The scenes go first: their behaviours stop their sequences through the runner.
    scenes_.clear();
    sequences_.stopAll();
    // Cleared only if it still names this engine, so one constructed later keeps its own
    // registration.
    if (gEngine == this) gEngine = nullptr;
    if (SequenceRunner::current() == &sequences_) SequenceRunner::setCurrent(nullptr);
    if (Tweens::current() == &tweens_) Tweens::setCurrent(nullptr);
}

Engine* Engine::current() {
    return gEngine;
}

void Engine::removeSystem(FrameSystem& system) {
    std::erase(systems_, &system);
}

void Engine::frame(double wallSeconds) {
    time_.beginFrame(wallSeconds);
    Scene* scene = scenes_.current();
    if (scene) {
        for (int i = time_.fixedStepsDue(); i > 0; --i)
            scene->runFixedUpdate();
        for (auto* s : systems_)
            s->dispatchInput(*scene);
        scene->runStarts();
        scene->runUpdate();
    }
    sequences_.resumeTimed();
    tweens_.advance(time_.deltaTime());
    // Read again because Update, a sequence or a tween may have replaced the current scene.
    scene = scenes_.current();
    if (scene) {
        scene->runLateUpdate();
        for (auto* s : systems_)
            s->render(*scene);
    }
    sequences_.resumeEndOfFrame();
    if (Scene* s = scenes_.current()) s->flushDestroyed();
    scenes_.finishPendingLoads();
}

}  // namespace eng
