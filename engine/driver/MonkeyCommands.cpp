// The driver's commands for random-input testing: a tap at any point of the screen, a tap on the
// N-th thing a player could touch, and the slowest frame so far. Seeded random scripts made of
// them replay exactly, so a campaign's failure is a script anyone can run again.

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/driver/AutomationDriver.h"
#include "engine/platform/TextJoin.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

bool finiteNumber(std::string_view s, double& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Whether a player's finger on this object would do something: it takes presses, clicks or drags.
bool touchable(const Object& o) {
    for (const auto& c : o.components()) {
        const Component* p = c.get();
        if (dynamic_cast<const PointerDownHandler*>(p) ||
            dynamic_cast<const PointerClickHandler*>(p) || dynamic_cast<const DragHandler*>(p) ||
            dynamic_cast<const ScrollHandler*>(p))
            return true;
    }
    return false;
}

void collectTouchable(Object& o, std::vector<Object*>& out) {
    if (!o.activeInHierarchy()) return;
    if (touchable(o)) out.push_back(&o);
    for (size_t i = 0; i < o.childCount(); ++i)
        collectTouchable(*o.child(i), out);
}

}  // namespace

bool AutomationDriver::tapAt(std::string_view args) {
    // "tapat FX FY": a tap at (FX, FY) as fractions of the screen from its top left corner.
    const size_t space = args.find(' ');
    double fx = 0, fy = 0;
    if (space == std::string_view::npos || !finiteNumber(args.substr(0, space), fx) ||
        !finiteNumber(args.substr(space + 1), fy) || fx < 0 || fx > 1 || fy < 0 || fy > 1) {
        fail("tapat: takes two fractions of the screen from 0 to 1, as in 'tapat 0.5 0.25'");
        return true;
    }
    const Vec2 at(static_cast<float>(fx * (parts_.ui.screenWidth() - 1)),
                  static_cast<float>(fy * (parts_.ui.screenHeight() - 1)));
    parts_.events.queue({InputEvent::Kind::PointerDown, 0, at, {}});
    parts_.events.queue({InputEvent::Kind::PointerUp, 0, at, {}});
    return frames(1);
}

bool AutomationDriver::dragAt(std::string_view args) {
    // "dragat FX FY DX DY": a swipe as `drag` makes it, from (FX, FY) as fractions of the screen
    // from its top left corner: wherever the finger lands, between objects too.
    std::vector<double> n;
    for (std::string_view rest = args; !rest.empty();) {
        const size_t space = rest.find(' ');
        double v = 0;
        if (!finiteNumber(rest.substr(0, space), v)) break;
        n.push_back(v);
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    if (n.size() != 4 || n[0] < 0 || n[0] > 1 || n[1] < 0 || n[1] > 1 ||
        std::abs(n[2]) > kMostDrag || std::abs(n[3]) > kMostDrag) {
        fail(
            "dragat: takes two fractions of the screen from 0 to 1 and two distances of at most "
            "10000 units, as in 'dragat 0.5 0.6 0 600'");
        return true;
    }
    const Vec2 from(static_cast<float>(n[0] * (parts_.ui.screenWidth() - 1)),
                    static_cast<float>(n[1] * (parts_.ui.screenHeight() - 1)));
    return swipe(from, n[2], n[3]);
}

bool AutomationDriver::tapNth(std::string_view args) {
    // "tapnth N": taps the centre of the (N mod count)-th active object that takes touches,
    // depth-first, and prints its name; whatever lies on top receives the tap, as always.
    long n = 0;
    auto [end, ec] = std::from_chars(args.data(), args.data() + args.size(), n);
    if (args.empty() || ec != std::errc() || end != args.data() + args.size() || n < 0) {
        fail("tapnth: takes a whole number from 0, as in 'tapnth 17'");
        return true;
    }
    Scene* s = scene();
    if (!s) {
        fail("tapnth: no scene is loaded");
        return true;
    }
    parts_.ui.layout(*s);
    std::vector<Object*> targets;
    collectTouchable(s->root(), targets);
    if (targets.empty()) {
        out_ << "-\n";
        return frames(1);
    }
    Object& o = *targets[static_cast<size_t>(n) % targets.size()];
    out_ << o.name() << '\n';
    Vec2 at = parts_.ui.canvasToScreen(o.rect().worldRect().center());
    // Something placed off the screen is touched at the nearest edge, as a finger would try.
    at.x = std::clamp(at.x, 0.0f, static_cast<float>(parts_.ui.screenWidth() - 1));
    at.y = std::clamp(at.y, 0.0f, static_cast<float>(parts_.ui.screenHeight() - 1));
    parts_.events.queue({InputEvent::Kind::PointerDown, 0, at, {}});
    parts_.events.queue({InputEvent::Kind::PointerUp, 0, at, {}});
    return frames(1);
}

void AutomationDriver::slowest() {
    // "slowest": the longest wall-clock frame since the last asking, in milliseconds.
    out_ << static_cast<long>(std::lround(slowestFrameSeconds_ * 1000.0)) << '\n';
    slowestFrameSeconds_ = 0;
}

}  // namespace eng
