/*
 * Keeps one process-wide listener list and background flag. The flag changes before listeners are
 * called, so inBackground() already gives them the new state.
 */
#include "engine/platform/AppLifecycle.h"

#include <utility>
#include <vector>

namespace eng {

namespace {
struct State {
    std::vector<std::pair<int, AppLifecycle::Listener>> listeners;
    int lastId = 0;
    bool background = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int AppLifecycle::addListener(Listener listener) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a later
    // listener.
    state().listeners.emplace_back(++state().lastId, std::move(listener));
    return state().lastId;
}

void AppLifecycle::removeListener(int id) {
    std::erase_if(state().listeners, [id](const auto& l) { return l.first == id; });
}

void AppLifecycle::notify(Event event) {
    State& s = state();
    // LowMemory matches neither branch: it is passed on every time and leaves the flag alone.
    if (event == Event::EnterBackground) {
        if (s.background) return;
        s.background = true;
    } else if (event == Event::EnterForeground) {
        if (!s.background) return;
        s.background = false;
    }
    // A listener may add or remove listeners: those present now are told.
    auto snapshot = s.listeners;
    for (auto& l : snapshot)
        if (l.second) l.second(event);
}

bool AppLifecycle::inBackground() {
    return state().background;
}

}  // namespace eng
