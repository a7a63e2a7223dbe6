#pragma once

// Frame benchmarks of the test command's pass taking turns on one phone. There each benchmark
// runs once, only to show that it still reaches its screen and draws it, and starting the phone
// (its screens read, the lock screen passed, every label of the home screen drawn for the first
// time) is most of what it costs. Benchmarks registered one after the other with the same
// options share the phone, brought back to its home screen in between, each opening its own
// screens from there as a player does; a benchmark that cannot get ready on the shared phone is
// tried again on a phone of its own, so that only a fault of its own screen fails the pass.
// Elsewhere (the figures, or a pass given a filter, where the benchmark that follows is not
// known) every benchmark starts a phone of its own, as its figures assume.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "bench/PhoneInProcess.h"

namespace zvbench {

class SharedPhone {
  public:
    using Ready = std::function<bool(PhoneInProcess&)>;

    /// Set by the program's main: whether benchmarks run one after the other in the order they
    /// were registered, in the test command's pass.
    static bool& enabled() {
        static bool on = false;
        return on;
    }

    /// A phone started with `options` on which `ready` (what the benchmark plays before it
    /// measures: its screen opened) passed. `next`: the benchmark registered next takes a turn
    /// on a phone too, so this one is kept for it.
    SharedPhone(const PhoneInProcess::Options& options, const Ready& ready, bool next)
        : next_(next) {
        Slot& s = slot();
        if (enabled() && s.phone && s.options == options && s.phone->backHome()) {
            if (ready(*s.phone)) {
                phone_ = s.phone.get();
                return;
            }
            // Worth knowing: what the benchmark before left on the phone was in the way.
            std::fprintf(stderr,
                         "a benchmark could not get ready on the shared phone (%s); "
                         "it starts a phone of its own\n",
                         s.phone->lastError().c_str());
        }
        release();
        auto made = std::make_unique<PhoneInProcess>(options);
        if (!made->ok()) {
            fault_ = "the phone did not start";
            return;
        }
        if (!ready(*made)) {
            fault_ = made->lastError();
            if (fault_.empty()) fault_ = "it did not get ready";
            return;
        }
        phone_ = made.get();
        s.phone = std::move(made);
        s.options = options;
    }

    ~SharedPhone() {
        if (!enabled() || !next_ || !phone_) release();
    }

    SharedPhone(const SharedPhone&) = delete;
    SharedPhone& operator=(const SharedPhone&) = delete;

    /// The phone, ready; null when it did not start or did not get ready (see `fault`).
    PhoneInProcess* get() const { return phone_; }
    PhoneInProcess& operator*() const { return *phone_; }
    PhoneInProcess* operator->() const { return phone_; }
    explicit operator bool() const { return phone_ != nullptr; }
    const std::string& fault() const { return fault_; }

    /// Lets the kept phone go (before anything else starts an engine).
    static void release() { slot().phone.reset(); }

  private:
    struct Slot {
        std::unique_ptr<PhoneInProcess> phone;
        PhoneInProcess::Options options;
    };
    static Slot& slot() {
        static Slot kept;
        return kept;
    }

    bool next_;
    PhoneInProcess* phone_ = nullptr;
    std::string fault_;
};

}  // namespace zvbench
