#include "engine/core/SequenceRunner.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

namespace {
SequenceRunner* gCurrent = nullptr;
}

SequenceRunner::SequenceRunner(const Time& time) : time_(time) {}

SequenceRunner::~SequenceRunner() {
    stopAll();
    if (gCurrent == this) gCurrent = nullptr;
}

SequenceRunner* SequenceRunner::current() {
    return gCurrent;
}
void SequenceRunner::setCurrent(SequenceRunner* runner) {
    gCurrent = runner;
}

double SequenceRunner::now() const {
    return time_.time();
}
uint64_t SequenceRunner::frame() const {
    return time_.frameCount();
}

std::shared_ptr<SequenceState> SequenceRunner::start(Sequence sequence, Behaviour* owner) {
    auto state = std::make_shared<SequenceState>();
    state->handle = sequence.release();
    state->owner = owner;
    if (!state->handle) {
        state->done = true;
        return state;
    }
    running_.push_back(state);
    resume(state);
    return state;
}

void SequenceRunner::resume(const std::shared_ptr<SequenceState>& state) {
    for (;;) {
        if (state->done || !state->handle) return;
        auto& promise = state->handle.promise();
        promise.wait = WaitKind::None;
        promise.waitingFor.reset();
        state->executing = true;
        state->handle.resume();
        state->executing = false;
        if (state->stopRequested || state->handle.done()) {
            finish(state);
            return;
        }
        if (promise.wait == WaitKind::Sequence && promise.waitingFor) {
            // The awaited sequence may have ended on its own in the meantime.
            if (promise.waitingFor->done) continue;
            promise.waitingFor->waiters.push_back(state);
        }
        return;
    }
}

void SequenceRunner::finish(const std::shared_ptr<SequenceState>& state) {
    if (state->done) return;
    state->done = true;
    if (state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
    // Sequences that waited for this one go on at once, as if the wait returned.
    auto waiters = std::move(state->waiters);
    for (auto& w : waiters)
        if (!w->done && !w->stopRequested) resume(w);
}

void SequenceRunner::stopOwner(const Behaviour* owner) {
    // Copy: stopping can resume nothing here, but finish() touches the list's elements.
    auto snapshot = running_;
    for (auto& s : snapshot) {
        if (s->owner != owner || s->done) continue;
        s->stopRequested = true;
        s->waiters.clear();
        // A sequence that is running right now (it deactivated its own object) is destroyed
        // as soon as it suspends, never while its frame is on the stack.
        if (!s->executing) finish(s);
    }
    prune();
}

void SequenceRunner::stopAll() {
    auto snapshot = running_;
    for (auto& s : snapshot) {
        s->stopRequested = true;
        s->waiters.clear();
        if (!s->executing) finish(s);
    }
    prune();
}

void SequenceRunner::resumeTimed() {
    const uint64_t frame = time_.frameCount();
    const double now = time_.time();
    auto snapshot = running_;
    for (auto& s : snapshot) {
        if (s->done || s->stopRequested || !s->handle) continue;
        auto& p = s->handle.promise();
        bool due = false;
        switch (p.wait) {
            case WaitKind::NextFrame:
                due = p.waitFrame < frame;
                break;
            case WaitKind::Seconds:
                due = p.waitFrame < frame && now + Time::kEpsilon >= p.deadline;
                break;
            case WaitKind::Sequence:
                // Resumed by the awaited sequence's end; this catches one that was stopped.
                due = !p.waitingFor || p.waitingFor->done;
                break;
            default:
                break;
        }
        if (due) resume(s);
    }
    prune();
}

void SequenceRunner::resumeEndOfFrame() {
    const uint64_t frame = time_.frameCount();
    auto snapshot = running_;
    for (auto& s : snapshot) {
        if (s->done || s->stopRequested || !s->handle) continue;
        auto& p = s->handle.promise();
        if (p.wait == WaitKind::EndOfFrame && p.waitFrame <= frame) resume(s);
    }
    prune();
}

void SequenceRunner::prune() {
    std::erase_if(running_, [](const std::shared_ptr<SequenceState>& s) { return s->done; });
}

}  // namespace eng
