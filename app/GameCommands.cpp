/*
 * Runs the script lines that question or steer the running game and writes the answers to one
 * stream. handles() splits a line into command and argument and returns false for a command it
 * does not know, so the caller can offer the line elsewhere. A known command that goes wrong still
 * returns true: fail() prints the reason and counts it, and the script goes on. waitScene() is the
 * one command that runs frames, through the frame_ callback.
 */
#include "app/GameCommands.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/driver/Selector.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/TextJoin.h"

namespace zv {

namespace {

// A background load that has not finished in this much game time (900 frames at 30 per second)
// has gone wrong.
constexpr double kSceneTimeout = 30.0;

// The result points into the caller's text, so it is valid only as long as that text is. Blank
// input gives an empty view.
std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

// The engine, the registry and the stream are kept by reference and must outlive this object.
GameCommands::GameCommands(eng::Engine& engine, const eng::ComponentRegistry& registry,
                           std::function<bool()> frame, std::ostream& out)
    : engine_(engine), registry_(registry), frame_(std::move(frame)), out_(out) {}

void GameCommands::fail(std::string_view message) {
    ++failures_;
    out_ << "error: " << message << '\n';
}

bool GameCommands::handles(std::string_view line) {
    // A blank line leaves an empty command, which matches nothing and is passed back as not
    // handled.
    line = trim(line);
    const size_t space = line.find_first_of(" \t");
    const std::string_view command = line.substr(0, space);
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view() : trim(line.substr(space));
    if (command == "sounds") {
        if (argument == "clear") {
            eng::Audio::clearPlayedLog();
        } else if (argument.empty()) {
            for (const eng::Audio::Played& p : eng::Audio::playedLog())
                out_ << eng::Audio::callName(p.call) << ' ' << p.clip << '\n';
            // The list may have any length, even none, so a reader needs this line to know it is
            // complete.
            out_ << "end\n";
        } else {
            fail("sounds: write 'sounds' or 'sounds clear'");
        }
    } else if (command == "urls") {
        for (const std::string& url : eng::Device::openedUrls())
            out_ << url << '\n';
        out_ << "end\n";
    } else if (command == "scene") {
        out_ << engine_.scenes().currentIndex() << '\n';
    } else if (command == "waitscene") {
        waitScene(argument);
    } else if (command == "call") {
        call(argument);
    } else {
        return false;
    }
    // Lets a program reading through a pipe see the answer before the next command runs.
    out_.flush();
    return true;
}

void GameCommands::call(std::string_view argument) {
    std::string_view head = argument;
    std::optional<std::string> value;
    // The argument is cut off before the dot is searched, so a dot inside it, as in "(1.5)",
    // cannot be mistaken for the one before the operation.
    if (const size_t open = argument.find('('); open != std::string_view::npos) {
        if (argument.back() != ')') return fail("call: the argument has no closing ')'");
        head = trim(argument.substr(0, open));
        // For "a.B( 5 )" open is 3 and the size 8, so 3 characters are taken and trimmed to "5".
        // Empty brackets leave value unset, the same as no brackets.
        const std::string_view inside = trim(argument.substr(open + 1, argument.size() - open - 2));
        if (!inside.empty()) value = std::string(inside);
    }
    // The last dot splits the two, so a selector may contain dots itself.
    const size_t dot = head.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == head.size())
        return fail("call: write SELECTOR.Operation or SELECTOR.Operation(argument)");
    const std::string_view selector = head.substr(0, dot);
    const std::string_view operation = head.substr(dot + 1);
    eng::Scene* scene = engine_.scenes().current();
    if (!scene) return fail("call: no scene is loaded");
    std::string why;
    eng::Object* target = eng::Selector::find(*scene, selector, why, true);
    if (!target) return fail(eng::joinText({"call: ", why}));
    // The first component whose registered type has the operation gets the call, and later ones
    // are not tried. Types absent from the registry are passed over.
    for (auto& component : target->components()) {
        const eng::ComponentType* type = registry_.find(component->typeName());
        const eng::OperationBinder* binder = type ? registry_.operation(*type, operation) : nullptr;
        if (!binder) continue;
        std::function<void()> run = (*binder)(*component, value, why);
        // An empty function means the binder could not make the call; the reason is in why.
        if (!run) return fail(eng::joinText({"call: ", operation, ": ", why}));
        run();
        return;
    }
    fail(eng::joinText(
        {"call: no component of '", selector, "' has an operation '", operation, "'"}));
}

void GameCommands::waitScene(std::string_view argument) {
    int index = 0;
    auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
    // The whole argument must be a number: "1a" stops early and is refused, as is "-1".
    if (argument.empty() || ec != std::errc() || end != argument.data() + argument.size() ||
        index < 0)
        return fail("waitscene: write the scene's index, as in 'waitscene 1'");
    // Measured on the game's clock, so a script waits the same number of frames on any machine.
    const double start = engine_.time().time();
    // Returns without running a frame if the scene is already shown. The timeout depends on
    // frame_() moving the engine's time forward.
    while (engine_.scenes().currentIndex() != index) {
        if (engine_.time().time() - start > kSceneTimeout)
            return fail("waitscene: the scene did not come in 30 s");
        if (!frame_()) return fail("waitscene: the game ended first");
    }
}

}  // namespace zv
