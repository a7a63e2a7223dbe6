// Peak memory of the whole game as a player finishes it: the full playthrough test's launches
// (fresh install, every puzzle, both endings, the relaunch, "play again"), replayed one after
// the other on one data folder by this build's game, each launch a process of its own, offscreen
// at the phone's 1080x1920. The figure is the largest resident set of any launch, as the kernel
// counts it (aim: 120 MB). Each launch must give the answers the test read from its screen, so a
// replay that went astray does not pass for a measurement.
//
// The launches come from ZV_PLAYTHROUGH_RECORDING=DIR (what a test run with ZV_RECORD_LAUNCHES=DIR
// left there, see tests/game/LaunchRecording.h); without it this build's test program plays the
// playthrough first to record them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/GameProcess.h"
#include "bench/SmokeRun.h"
#include "tests/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Recording {
    std::unique_ptr<eng::testing::TempFolder> made;  // when this run recorded it
    fs::path root;
    std::string error;
};

const Recording& recording() {
    static const Recording r = [] {
        Recording rec;
        if (const char* given = std::getenv("ZV_PLAYTHROUGH_RECORDING"); given && *given) {
            rec.root = given;
            return rec;
        }
#ifdef ZV_TESTS_BINARY
        rec.made = std::make_unique<eng::testing::TempFolder>();
        rec.root = rec.made->path();
        const zvbench::ProcessRun run =
            zvbench::runProcess(ZV_TESTS_BINARY,
                                {zvbench::smokeRun() ? "--gtest_filter=*FullPlaythrough*/es"
                                                     : "--gtest_filter=*FullPlaythrough*"},
                                {"ZV_RECORD_LAUNCHES=" + rec.root.string(),
                                 "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        if (!run.exitedCleanly) rec.error = "the playthrough test failed while recording";
#else
        rec.error = "no recording: set ZV_PLAYTHROUGH_RECORDING or build the tests";
#endif
        return rec;
    }();
    return r;
}

// The recorded playthrough in `language` ("Idiomas.FullPlaythroughTest.…_es"); empty if none.
fs::path playthrough(const std::string& language) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(recording().root, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name.find("FullPlaythrough") != std::string::npos &&
            name.ends_with("_" + language))
            return entry.path();
    }
    return {};
}

std::vector<std::string> launchArgs(const fs::path& folder, int launch, const std::string& data) {
    std::vector<std::string> args = {"--offscreen", "--data-dir", data, "--script",
                                     (folder / (std::to_string(launch) + ".script")).string()};
    std::istringstream lines(readFile(folder / (std::to_string(launch) + ".args")));
    for (std::string line; std::getline(lines, line);)
        args.push_back(line.rfind('@', 0) == 0 ? (folder / line.substr(1)).string() : line);
    return args;
}

void BM_PlaythroughPeakMemory(benchmark::State& state, const std::string& language) {
    if (!recording().error.empty()) return state.SkipWithError(recording().error.c_str());
    const fs::path folder = playthrough(language);
    if (folder.empty()) return state.SkipWithError("no playthrough recorded in this language");
    double peak = 0;
    int launches = 0, peakLaunch = -1;
    for (auto _ : state) {
        eng::testing::TempFolder phone;
        const std::string data = phone.file("datos");
        peak = 0;
        launches = 0;
        for (int n = 0; fs::exists(folder / (std::to_string(n) + ".script")); ++n) {
            const zvbench::ProcessRun run =
                zvbench::runProcess(ZV_GAME_BINARY, launchArgs(folder, n, data),
                                    {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
            if (run.output != readFile(folder / (std::to_string(n) + ".out")))
                return state.SkipWithError(
                    ("launch " + std::to_string(n) + " did not answer as recorded").c_str());
            if (run.peakBytes > peak) {
                peak = run.peakBytes;
                peakLaunch = n;
            }
            ++launches;
        }
        if (launches == 0) return state.SkipWithError("an empty recording");
    }
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["launches"] = launches;
    state.counters["peak_launch"] = peakLaunch;
}

const bool kLanguages = [] {
    for (const char* language : {"es", "en"}) {
        if (zvbench::smokeRun() && std::string(language) != "es") continue;
        benchmark::RegisterBenchmark(("BM_PlaythroughPeakMemory/" + std::string(language)).c_str(),
                                     BM_PlaythroughPeakMemory, std::string(language))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
