#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Behaviour;
struct SequenceState;

/// What a suspended sequence waits for.
enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Sequence };

/// A timed sequence: a C++20 coroutine that waits one frame (`co_await NextFrame{}`), until the
/// end of the frame (`co_await EndOfFrame{}`), some seconds of game time
/// (`co_await Seconds{0.5}`) or another sequence (`co_await handle`).
///
/// Write sequences as member or free functions taking their parameters by value, and await
/// simple named expressions (g++ 12 miscompiles some temporaries inside co_await).
class Sequence {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double deadline = 0;
        uint64_t waitFrame = 0;
        std::shared_ptr<SequenceState> waitingFor;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    ~Sequence();

    /// Gives up ownership of the coroutine frame (the runner takes it).
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    Handle handle_;
};

/// A running sequence, shared by the runner and the handles that wait for it.
struct SequenceState {
    Sequence::Handle handle;
    Behaviour* owner = nullptr;
    bool done = false;
    bool executing = false;
    bool stopRequested = false;
    std::vector<std::shared_ptr<SequenceState>> waiters;
};

/// Refers to a started sequence; `co_await` it to wait until it ends.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceState> s) : state_(std::move(s)) {}
    bool done() const { return !state_ || state_->done; }

    bool await_ready() const noexcept { return done(); }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<SequenceState> state_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct Seconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace eng
