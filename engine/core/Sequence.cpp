/*
 * Owns coroutine frames and records what a suspended sequence waits for. Each awaiter only writes
 * its wait kind and data into the promise; nothing here resumes a sequence. Frame number and game
 * time come from the current runner, or are zero without one.
 */
#include "engine/core/Sequence.h"

#include <SDL_log.h>

#include <exception>

#include "engine/core/SequenceRunner.h"
#include "engine/platform/DebugLog.h"

namespace eng {

void Sequence::promise_type::unhandled_exception() {
    // A failing sequence ends; the game goes on.
    try {
        // Rethrown only to learn its type; both handlers swallow it, so the coroutine goes on to
        // its final suspend point.
        throw;
    } catch (const std::exception& e) {
        DebugLog::errorf("A timed sequence failed: %s", e.what());
    } catch (...) {
        DebugLog::errorf("A timed sequence failed");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        // The frame already held would leak if it were overwritten.
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

namespace {
uint64_t currentFrame() {
    auto* runner = SequenceRunner::current();
    return runner ? runner->frame() : 0;
}
double currentTime() {
    auto* runner = SequenceRunner::current();
    return runner ? runner->now() : 0;
}
}  // namespace

void SequenceHandle::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Sequence;
    // Not null here, because await_ready reports an empty handle as done and no suspension
    // follows.
    p.waitingFor = state_;
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::NextFrame;
    p.waitFrame = currentFrame();
}

void EndOfFrame::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::EndOfFrame;
    p.waitFrame = currentFrame();
}

void Seconds::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Seconds;
    p.waitFrame = currentFrame();
    // An absolute time: waiting 0.5 at time 2.0 stores 2.5.
    p.deadline = currentTime() + seconds;
}

}  // namespace eng
