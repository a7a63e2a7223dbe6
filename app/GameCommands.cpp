#include "app/GameCommands.h"

#include <SDL_timer.h>

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"

namespace zv {

namespace {

// A background load that has not finished in this much wall time has gone wrong.
constexpr Uint64 kSceneTimeoutMs = 30000;

std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

GameCommands::GameCommands(eng::Engine& engine, std::function<bool()> frame, std::ostream& out)
    : engine_(engine), frame_(std::move(frame)), out_(out) {}

void GameCommands::fail(std::string_view message) {
    ++failures_;
    out_ << "error: " << message << '\n';
}

bool GameCommands::handles(std::string_view line) {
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
    } else {
        return false;
    }
    out_.flush();
    return true;
}

void GameCommands::waitScene(std::string_view argument) {
    int index = 0;
    auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
    if (argument.empty() || ec != std::errc() || end != argument.data() + argument.size())
        return fail("waitscene: write the scene's index, as in 'waitscene 1'");
    const Uint64 start = SDL_GetTicks64();
    while (engine_.scenes().currentIndex() != index) {
        if (SDL_GetTicks64() - start > kSceneTimeoutMs)
            return fail("waitscene: the scene did not come in 30 s");
        if (!frame_()) return fail("waitscene: the game ended first");
    }
}

}  // namespace zv
