#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace eng {

/// The listeners of a button. `removeAllListeners` and `reset` make sure that listeners added by
/// an earlier dialog never fire again.
class ClickEvent {
  public:
    ClickEvent() = default;
    /// A copy has its own list (a copied button never shares listeners with the original).
    ClickEvent(const ClickEvent& other)
        : listeners_(std::make_shared<std::vector<std::function<void()>>>(*other.listeners_)) {}
    ClickEvent& operator=(const ClickEvent& other) {
        listeners_ = std::make_shared<std::vector<std::function<void()>>>(*other.listeners_);
        return *this;
    }
    void addListener(std::function<void()> f) { listeners_->push_back(std::move(f)); }
    void removeAllListeners() { listeners_->clear(); }
    /// Replaces the event with a fresh, empty one.
    void reset() { listeners_ = std::make_shared<std::vector<std::function<void()>>>(); }
    size_t listenerCount() const { return listeners_->size(); }
    /// Runs the listeners present when the click began (a listener may change the list).
    void invoke() const {
        auto snapshot = *listeners_;
        for (auto& f : snapshot)
            if (f) f();
    }

  private:
    std::shared_ptr<std::vector<std::function<void()>>> listeners_ =
        std::make_shared<std::vector<std::function<void()>>>();
};

}  // namespace eng
