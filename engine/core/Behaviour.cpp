#include "engine/core/Behaviour.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceRunner.h"

namespace eng {

// A copy (a template copied at run time) starts its own life: not awake, not registered.
Behaviour::Behaviour(const Behaviour& other) : Component(other) {}

Behaviour::~Behaviour() {
    if (auto* runner = SequenceRunner::current()) runner->stopOwner(this);
    if (scene_) scene_->forget(*this);
}

SequenceHandle Behaviour::startSequence(Sequence sequence) {
    auto* runner = SequenceRunner::current();
    // A behaviour that is not in a live, active object cannot run sequences (as a disabled
    // object's sequences are stopped); the body is dropped.
    if (!runner || !awake_ || !object().activeInHierarchy()) return SequenceHandle();
    return SequenceHandle(runner->start(std::move(sequence), this));
}

void Behaviour::stopAllSequences() {
    if (auto* runner = SequenceRunner::current()) runner->stopOwner(this);
}

}  // namespace eng
