#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

/// The listeners of a button. `removeAllListeners` and `reset` make sure that listeners added by
/// an earlier dialog never fire again; `removeListener` takes away one listener by the id
/// `addListener` gave it.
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

    ListenerId addListener(std::function<void()> f) {
        const ListenerId id = ++state_->lastId;
        state_->listeners.push_back({id, std::move(f)});
        return id;
    }
    void removeListener(ListenerId id) {
        std::erase_if(state_->listeners, [id](const Listener& l) { return l.id == id; });
    }
    void removeAllListeners() { state_->listeners.clear(); }
    /// Replaces the event with a fresh, empty one.
    void reset() { state_ = std::make_shared<State>(); }
    size_t listenerCount() const { return state_->listeners.size(); }
    /// Runs the listeners present when the click began (a listener may change the list).
    void invoke() const {
        auto snapshot = state_->listeners;
        for (auto& l : snapshot)
            if (l.call) l.call();
    }

  private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };
    struct State {
        std::vector<Listener> listeners;
        ListenerId lastId = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace eng
