#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ObjectRef.h"

namespace eng {

/// The listeners of a button. `removeAllListeners` and `reset` make sure that listeners added by
/// an earlier dialog never fire again; `removeListener` takes away one listener by the id
/// `addListener` gave it. A listener given an owner dies with it: once the owner object is gone
/// it never runs again (a button that calls a controller elsewhere outlives the controller).
class ClickEvent {
  public:
    using ListenerId = uint64_t;

    ClickEvent() = default;
    /// A copy has its own list (a copied button never shares listeners with the original); the
    /// listeners keep their ids.
    ClickEvent(const ClickEvent& other) : state_(std::make_shared<State>(*other.state_)) {}
    ClickEvent& operator=(const ClickEvent& other) {
        state_ = std::make_shared<State>(*other.state_);
        return *this;
    }

    ListenerId addListener(std::function<void()> f) { return addListener(std::move(f), {}); }
    ListenerId addListener(std::function<void()> f, ObjectRef owner) {
        const ListenerId id = ++state_->lastId;
        const bool owned = static_cast<bool>(owner);
        state_->listeners.push_back({id, std::move(f), std::move(owner), owned});
        return id;
    }
    void removeListener(ListenerId id) {
        std::erase_if(state_->listeners, [id](const Listener& l) { return l.id == id; });
    }
    void removeAllListeners() { state_->listeners.clear(); }
    /// Replaces the event with a fresh, empty one.
    void reset() { state_ = std::make_shared<State>(); }
    /// The listeners that can still run (those whose owner is gone are left out).
    size_t listenerCount() const {
        size_t n = 0;
        for (const Listener& l : state_->listeners)
            if (l.alive()) ++n;
        return n;
    }
    /// Runs the listeners present when the click began (a listener may change the list); a
    /// listener whose owner has gone, also during the click, is skipped and forgotten.
    void invoke() const {
        std::erase_if(state_->listeners, [](const Listener& l) { return !l.alive(); });
        auto snapshot = state_->listeners;
        for (auto& l : snapshot)
            if (l.call && l.alive()) l.call();
    }

  private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
        ObjectRef owner;
        bool owned = false;
        bool alive() const { return !owned || static_cast<bool>(owner); }
    };
    struct State {
        std::vector<Listener> listeners;
        ListenerId lastId = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace eng
