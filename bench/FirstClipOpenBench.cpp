// The first weather open of a session in a real window, on the real clock: the longest frame
// of the phone's opening onto its home screen (for comparison), then the longest frame from the
// tap on the weather icon until its clip has played two seconds. The first clip loads the media
// module (FFmpeg) on a decoding thread; aim: no frame of the open over 33 ms. One launch passes the
// intro offscreen, the next plays the open in a window (skipped without a display).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/GameProcess.h"
#include "bench/SmokeRun.h"

namespace {

bool displayPresent() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool headless =
        driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    return !headless && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
}

std::string writeScript(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
    return path;
}

void BM_FirstClipOpenWindow(benchmark::State& state) {
    if (!displayPresent()) return state.SkipWithError("no display: run it in a desktop session");
    const std::string folder =
        std::filesystem::temp_directory_path() / ("zv-first-clip-" + std::to_string(::getpid()));
    double unlocking = 0, open = 0, runs = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string data = folder + "/data";
        const auto intro = zvbench::runProcess(
            ZV_GAME_BINARY,
            {"--offscreen", "--lang", "en", "--data-dir", data, "--script",
             writeScript(folder + "/intro.txt",
                         "waitscene 1\nwait 40\ntap Movil/Alertas/AlertView/Aceptar\nwait 0.5\n"
                         "quit\n")},
            {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        const auto game = zvbench::runProcess(
            ZV_GAME_BINARY,
            {"--data-dir", data, "--script",
             writeScript(folder + "/open.txt",
                         "waitscene 1\ndown 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\n"
                         "wait 0.5\nup 0\nup 1\nwait 1\nslowest\nwait 1\nslowest\n"
                         "tap #IconoTiempo\nwait 2\nslowest\nquit\n")},
            {"SDL_AUDIODRIVER=dummy"});
        if (!intro.exitedCleanly || !game.exitedCleanly)
            return state.SkipWithError("the game did not run");
        std::istringstream lines(game.output);
        // The second answer only starts the open's count afresh.
        double unlock = -1, idle = -1, weather = -1;
        lines >> unlock >> idle >> weather;
        if (weather < 0) return state.SkipWithError("the script did not reach the weather app");
        unlocking += unlock;
        open += weather;
        ++runs;
    }
    std::filesystem::remove_all(folder);
    state.counters["home_opening_slowest_frame_ms"] = unlocking / runs;
    state.counters["open_slowest_frame_ms"] = open / runs;
}
BENCHMARK(BM_FirstClipOpenWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(zvbench::smokeRun() ? 1 : 3);

}  // namespace
