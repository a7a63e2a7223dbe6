// The driver's commands for how a phone player treats a game beyond its screen: leaving it for
// the home screen or a call and coming back, the system short of memory, and what is heard.

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/driver/AutomationDriver.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Audio.h"

namespace eng {

namespace {
std::string_view trimmed(std::string_view s) {
    const char* space = " \t\r\n";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// What a finger or a keyboard does: none of it reaches a game in the background.
bool isInput(std::string_view command) {
    for (std::string_view c : {"tap", "down", "drag", "dragat", "type", "compose", "key", "wheel",
                               "tapat", "tapnth", "look"})
        if (command == c) return true;
    return false;
}
}  // namespace

bool AutomationDriver::comeBackFor(std::string_view command) {
    if (!AppLifecycle::inBackground() || !isInput(command)) return true;
    // Nothing of a game in the background can be touched: the player opens it again first.
    AppLifecycle::notify(AppLifecycle::Event::EnterForeground);
    return frames(1);
}

bool AutomationDriver::app(std::string_view args) {
    const std::string_view what = trimmed(args);
    if (what.empty()) {
        out_ << (AppLifecycle::inBackground() ? "background" : "foreground") << '\n';
        return true;
    }
    if (what == "background")
        AppLifecycle::notify(AppLifecycle::Event::EnterBackground);
    else if (what == "foreground")
        AppLifecycle::notify(AppLifecycle::Event::EnterForeground);
    else if (what == "lowmemory")
        AppLifecycle::notify(AppLifecycle::Event::LowMemory);
    else {
        fail("app: takes background, foreground or lowmemory (or nothing, to print which)");
        return true;
    }
    return frames(1);
}

void AutomationDriver::heard() {
    for (const std::string& clip : Audio::heard())
        out_ << clip << '\n';
    out_ << "end\n";
}

bool AutomationDriver::waitAway(double seconds) {
    // The player is away: the platform's clock moves on, the game's does not. On the fixed
    // clock that costs nothing; a window's loop looks at its events as it does in the
    // background.
    const long steps = static_cast<long>(std::ceil(seconds / Time::kDeterministicStep));
    const bool realClock = !parts_.engine.time().deterministic();
    for (long i = 0; i < steps; ++i) {
        if (!frames(1)) return false;
        if (realClock) SDL_Delay(static_cast<Uint32>(Time::kDeterministicStep * 1000));
    }
    return true;
}

}  // namespace eng
