#include "engine/driver/AutomationDriver.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/driver/FrameShot.h"
#include "engine/driver/MemoryReport.h"
#include "engine/driver/Selector.h"
#include "engine/driver/TreeDump.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Device.h"
#include "engine/platform/Gyroscope.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TextJoin.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// Splits off the first word.
std::string_view firstWord(std::string_view& rest) {
    rest = trim(rest);
    const size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : trim(rest.substr(end));
    return word;
}

// The rest of `line` exactly as written after the one space that ends `command` (typed text:
// spaces at either end count), without the line's end.
std::string_view asWritten(std::string_view line, std::string_view command) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    line.remove_prefix(std::min(line.size(), line.find(command) + command.size() + 1));
    return line;
}

bool toLong(std::string_view s, long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// Only finite numbers are numbers to a script: "nan" and "inf" parse, but mean nothing.
bool toDouble(std::string_view s, double& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// The ranges a script's numbers must keep to: a day of game time, as many frames, a finger of
// the ten (and a drag within kMostDrag).
constexpr double kMostSeconds = 24 * 3600;
constexpr long kMostFrames = static_cast<long>(kMostSeconds) * 30;

// One answer per line: line breaks inside a text are written as \n.
std::string oneLine(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

// The text an object shows: its own, else the first active text below it that shows something
// (a button's caption; a field's placeholder until something is typed, then the typed text).
const Text* shownText(const Object& o) {
    if (const Text* t = o.getComponent<Text>()) return t;
    std::vector<Text*> below;
    o.getComponentsInChildren<Text>(below);
    for (const Text* t : below)
        if (!t->visibleText().empty()) return t;
    return below.empty() ? nullptr : below.front();
}

}  // namespace

AutomationDriver::AutomationDriver(Parts parts, std::ostream& out)
    : parts_(std::move(parts)), out_(out) {}

void AutomationDriver::fail(std::string_view message) {
    ++failures_;
    out_ << "error: " << message << '\n';
    out_.flush();
}

Scene* AutomationDriver::scene() {
    return parts_.engine.scenes().current();
}

bool AutomationDriver::frames(long count) {
    for (long i = 0; i < count; ++i) {
        const Uint64 start = SDL_GetPerformanceCounter();
        const bool going = parts_.frame();
        const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                               static_cast<double>(SDL_GetPerformanceFrequency());
        slowestFrameSeconds_ = std::max(slowestFrameSeconds_, seconds);
        if (!going) {
            ended_ = true;
            return false;
        }
    }
    return true;
}

Object* AutomationDriver::select(std::string_view selector, bool inactiveToo) {
    Scene* s = scene();
    if (!s) {
        fail("no scene is loaded");
        return nullptr;
    }
    std::string why;
    Object* o = Selector::find(*s, trim(selector), why, inactiveToo);
    if (!o) fail(why);
    return o;
}

bool AutomationDriver::centreOf(Object& o, std::string_view selector, Vec2& pixels) {
    if (!o.activeInHierarchy()) {
        fail(joinText({"'", selector, "' is hidden: nothing of it can be touched"}));
        return false;
    }
    parts_.ui.layout(*scene());
    pixels = parts_.ui.canvasToScreen(o.rect().worldRect().center());
    return true;
}

bool AutomationDriver::runLine(std::string_view line) {
    if (quit_ || ended_) return false;
    std::string_view rest = line;
    const std::string_view command = firstWord(rest);
    // Blank lines and comments make scripts readable.
    if (command.empty() || command.front() == '#') return true;
    if (!comeBackFor(command)) return false;
    bool going = true;
    if (command == "tap") {
        going = tap(rest);
    } else if (command == "down") {
        going = down(rest);
    } else if (command == "up") {
        going = up(rest);
    } else if (command == "drag") {
        going = drag(rest);
    } else if (command == "type") {
        going = type(asWritten(line, command));
    } else if (command == "compose") {
        // Like `type`; nothing after it ends the composing.
        going = compose(asWritten(line, command));
    } else if (command == "clipboard") {
        // Like `type` (nothing: an empty clipboard).
        clipboard(asWritten(line, command));
    } else if (command == "keyboard") {
        keyboard();
    } else if (command == "key") {
        going = key(rest);
    } else if (command == "wheel") {
        going = wheel(rest);
    } else if (command == "tapat") {
        going = tapAt(rest);
    } else if (command == "dragat") {
        going = dragAt(rest);
    } else if (command == "tapnth") {
        going = tapNth(rest);
    } else if (command == "slowest") {
        slowest();
    } else if (command == "wait") {
        going = wait(rest);
    } else if (command == "frames") {
        going = frameCount(rest);
    } else if (command == "text") {
        text(rest);
    } else if (command == "visible") {
        visible(rest);
    } else if (command == "dump") {
        dump(rest);
    } else if (command == "prefs") {
        prefs();
    } else if (command == "shot") {
        shot(rest);
    } else if (command == "draw") {
        draw();
    } else if (command == "memory") {
        // `memory pictures` lists the pictures holding pixels; any other word labels the line.
        out_ << (trim(rest) == "pictures" ? MemoryReport::pictures()
                                          : MemoryReport::line(std::string(trim(rest))) + '\n');
    } else if (command == "look") {
        going = look(rest);
    } else if (command == "focus") {
        going = focus(rest);
    } else if (command == "app") {
        going = app(rest);
    } else if (command == "heard") {
        heard();
    } else if (command == "quit") {
        if (!parts_.preferences.save()) fail("quit: the preferences could not be saved");
        parts_.engine.requestQuit();
        quit_ = true;
        going = false;
    } else {
        fail(joinText({"unknown command '", command, "'"}));
    }
    out_.flush();
    return going && !ended_;
}

bool AutomationDriver::look(std::string_view args) {
    double yaw = 0, pitch = 0;
    const std::string_view y = firstWord(args), p = firstWord(args);
    if (!toDouble(y, yaw) || !toDouble(p, pitch) || !args.empty()) {
        fail("look: takes YAW PITCH in degrees");
        return true;
    }
    if (!Gyroscope::simulated()) {
        fail("look: no simulated gyroscope (run with --simulate-gyro)");
        return true;
    }
    Gyroscope::look(static_cast<float>(yaw), static_cast<float>(pitch));
    return frames(1);
}

bool AutomationDriver::focus(std::string_view args) {
    const std::string_view what = trim(args);
    if (what != "lost" && what != "gained") {
        fail("focus: takes lost or gained");
        return true;
    }
    // As the platform does when the player leaves the game and comes back.
    if (what == "lost") parts_.preferences.save();
    Device::notifyFocus(what == "gained");
    return frames(1);
}

int AutomationDriver::runScript(std::istream& script) {
    std::string line;
    while (std::getline(script, line))
        if (!runLine(line)) break;
    return failures_;
}

bool AutomationDriver::tap(std::string_view args) {
    Object* o = select(args);
    Vec2 at;
    if (!o || !centreOf(*o, args, at)) return true;
    // Press and release in the same frame: a tap, like a player's quick touch.
    parts_.events.queue({InputEvent::Kind::PointerDown, 0, at, {}});
    parts_.events.queue({InputEvent::Kind::PointerUp, 0, at, {}});
    return frames(1);
}

bool AutomationDriver::down(std::string_view args) {
    long finger = 0;
    const std::string_view id = firstWord(args);
    if (!toLong(id, finger) || finger < 0 || finger > 9) {
        fail(joinText({"down: finger '", id, "' is not a number from 0 to 9"}));
        return true;
    }
    Object* o = select(args);
    Vec2 at;
    if (!o || !centreOf(*o, args, at)) return true;
    fingers_[static_cast<int>(finger)] = at;
    parts_.events.queue({InputEvent::Kind::PointerDown, static_cast<int>(finger), at, {}});
    return frames(1);
}

bool AutomationDriver::up(std::string_view args) {
    long finger = 0;
    args = trim(args);
    if (!toLong(args, finger) || finger < 0 || finger > 9) {
        fail(joinText({"up: finger '", args, "' is not a number from 0 to 9"}));
        return true;
    }
    auto it = fingers_.find(static_cast<int>(finger));
    if (it == fingers_.end()) {
        fail(joinText({"up: finger ", args, " is not down"}));
        return true;
    }
    parts_.events.queue({InputEvent::Kind::PointerUp, it->first, it->second, {}});
    fingers_.erase(it);
    return frames(1);
}

bool AutomationDriver::drag(std::string_view args) {
    // "drag SEL DX DY": finger 0 presses at SEL's centre, moves by (DX, DY) canvas units (y up)
    // over ten frames, as a player's swipe, and lifts.
    std::string_view rest = args;
    std::vector<std::string_view> words;
    for (std::string_view w = firstWord(rest); !w.empty(); w = firstWord(rest))
        words.push_back(w);
    double dx = 0, dy = 0;
    if (words.size() < 3 || !toDouble(words[words.size() - 2], dx) || !toDouble(words.back(), dy) ||
        std::abs(dx) > kMostDrag || std::abs(dy) > kMostDrag) {
        fail(
            "drag: takes a selector and two distances of at most 10000 units, as in 'drag #List "
            "0 600'");
        return true;
    }
    const std::string_view selector =
        trim(args.substr(0, static_cast<size_t>(words[words.size() - 2].data() - args.data())));
    Object* o = select(selector);
    Vec2 from;
    if (!o || !centreOf(*o, selector, from)) return true;
    return swipe(from, dx, dy);
}

bool AutomationDriver::swipe(Vec2 from, double dx, double dy) {
    // Canvas units to screen pixels: y grows downwards on the screen.
    const Vec2 to = parts_.ui.canvasToScreen(parts_.ui.screenToCanvas(from) +
                                             Vec2(static_cast<float>(dx), static_cast<float>(dy)));
    parts_.events.queue({InputEvent::Kind::PointerDown, 0, from, {}});
    if (!frames(1)) return false;
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        const Vec2 at = from + (to - from) * (static_cast<float>(i) / kSteps);
        parts_.events.queue({InputEvent::Kind::PointerMove, 0, at, {}});
        if (!frames(1)) return false;
    }
    parts_.events.queue({InputEvent::Kind::PointerUp, 0, to, {}});
    return frames(1);
}

bool AutomationDriver::wheel(std::string_view args) {
    // "wheel SEL STEPS": the mouse wheel turned STEPS notches over SEL's centre (> 0 shows what
    // lies further down).
    std::string_view rest = args;
    std::vector<std::string_view> words;
    for (std::string_view w = firstWord(rest); !w.empty(); w = firstWord(rest))
        words.push_back(w);
    double steps = 0;
    if (words.size() < 2 || !toDouble(words.back(), steps) || !std::isfinite(steps) ||
        std::abs(steps) > 1000) {
        fail("wheel: takes a selector and a number of steps, as in 'wheel #List 3'");
        return true;
    }
    const std::string_view selector =
        trim(args.substr(0, static_cast<size_t>(words.back().data() - args.data())));
    Object* o = select(selector);
    Vec2 at;
    if (!o || !centreOf(*o, selector, at)) return true;
    InputEvent e{InputEvent::Kind::Scroll, 0, at, {}};
    e.steps = static_cast<float>(steps);
    parts_.events.queue(std::move(e));
    return frames(1);
}

bool AutomationDriver::type(std::string_view text) {
    if (text.empty()) {
        fail("type: nothing to type");
        return true;
    }
    parts_.events.queue({InputEvent::Kind::Text, 0, {}, std::string(text)});
    return frames(1);
}

bool AutomationDriver::key(std::string_view name) {
    name = trim(name);
    InputEvent e{InputEvent::Kind::Back, 0, {}, {}};
    if (name == "back") {
        e.kind = InputEvent::Kind::Back;
    } else if (name == "backspace") {
        e.kind = InputEvent::Kind::Backspace;
    } else if (name == "enter") {
        e.kind = InputEvent::Kind::Submit;
    } else {
        fail(joinText({"key: unknown key '", name, "' (back, backspace or enter)"}));
        return true;
    }
    parts_.events.queue(std::move(e));
    return frames(1);
}

bool AutomationDriver::wait(std::string_view seconds) {
    seconds = trim(seconds);
    double s = 0;
    if (!toDouble(seconds, s) || s < 0 || s > kMostSeconds) {
        fail(joinText({"wait: '", seconds, "' is not a number of seconds"}));
        return true;
    }
    // Frames until the game clock has moved on by S (the very first frame of a run is at time 0
    // and moves it by nothing). On the fixed clock that is S x 30 frames, rounded up.
    if (AppLifecycle::inBackground()) return waitAway(s);
    Time& clock = parts_.engine.time();
    const double target = clock.time() + s;
    if (!clock.deterministic()) {
        // The clock follows the wall (a window, or offscreen on the real clock): pace the frames
        // as the desktop loop does, each due one period after the one before, so that a frame's
        // own cost does not slow the rate. A late frame starts the count again rather than
        // hurrying the next ones.
        using Wall = std::chrono::steady_clock;
        const auto period = std::chrono::duration_cast<Wall::duration>(
            std::chrono::duration<double>(1.0 / std::max(1, clock.targetFrameRate())));
        auto due = Wall::now();
        while (clock.time() + Time::kEpsilon < target) {
            if (!frames(1)) return false;
            due += period;
            if (const auto now = Wall::now(); now >= due)
                due = now;
            else
                std::this_thread::sleep_until(due);
        }
        return true;
    }
    const long most = static_cast<long>(std::ceil(s / Time::kDeterministicStep)) + 2;
    for (long i = 0; i < most && clock.time() + Time::kEpsilon < target; ++i)
        if (!frames(1)) return false;
    return true;
}

bool AutomationDriver::frameCount(std::string_view count) {
    long n = 0;
    count = trim(count);
    if (!toLong(count, n) || n < 0 || n > kMostFrames) {
        fail(joinText({"frames: '", count, "' is not a number of frames"}));
        return true;
    }
    return frames(n);
}

void AutomationDriver::text(std::string_view selector) {
    Object* o = select(selector);
    if (!o) return;
    const Text* t = shownText(*o);
    if (!t) {
        fail(joinText({"'", trim(selector), "' shows no text"}));
        return;
    }
    out_ << oneLine(t->visibleText()) << '\n';
}

void AutomationDriver::visible(std::string_view selector) {
    if (Object* o = select(selector, true))
        out_ << (o->activeInHierarchy() ? "true" : "false") << '\n';
}

void AutomationDriver::dump(std::string_view selector) {
    Scene* s = scene();
    if (!s) return fail("no scene is loaded");
    parts_.ui.layout(*s);
    if (trim(selector).empty()) {
        for (size_t i = 0; i < s->root().childCount(); ++i)
            TreeDump::write(*s->root().child(i), parts_.ui, out_);
        return;
    }
    if (Object* o = select(selector)) TreeDump::write(*o, parts_.ui, out_);
}

void AutomationDriver::prefs() {
    for (const Preferences::Entry& e : parts_.preferences.entries()) {
        if (e.kind == Preferences::Kind::Int)
            out_ << e.key << '=' << e.intValue << '\n';
        else
            out_ << e.key << "=\"" << oneLine(e.stringValue) << "\"\n";
    }
}

void AutomationDriver::drawWhole(Scene& s) {
    parts_.ui.forceRedraw();
    parts_.ui.render(s);
    // Pictures decoded in the background (a window's clock): what is drawn waits for them, as
    // the screen a player sees does.
    for (int i = 0; i < 1000 && PictureCache::instance().missingThisFrame() > 0; ++i) {
        while (PictureLoader::instance().pending() > 0)
            SDL_Delay(1);
        parts_.ui.forceRedraw();
        parts_.ui.render(s);
    }
}

void AutomationDriver::draw() {
    Scene* s = scene();
    if (!s) return fail("no scene is loaded");
    drawWhole(*s);
    parts_.ui.forceRedraw();
}

void AutomationDriver::shot(std::string_view file) {
    file = trim(file);
    if (file.empty()) return fail("shot: no file name");
    Scene* s = scene();
    if (!s) return fail("no scene is loaded");
    // Draw now even if nothing changed since the last frame, without advancing game time.
    drawWhole(*s);
    std::string why;
    if (!FrameShot::save(parts_.renderer, std::string(file), why)) fail(joinText({"shot: ", why}));
    // The next frame draws and presents again, so a window shows what the shot holds.
    parts_.ui.forceRedraw();
}

}  // namespace eng
