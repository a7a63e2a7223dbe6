// A returning player's cold start, whole process offscreen at 1080x1920: from launch until the
// phone's first frame is drawn (boot screen, background load of the phone, the chat history
// opened, the first draw), without the shutdown that follows. Aim: under 0.3 s; read the median.
// cpu_ms is the CPU time all the game's threads had used by then, which a busy machine changes
// far less than the wall time.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameProcess.h"
#include "engine/platform/Preferences.h"
#include "tests/platform/TempFolder.h"

namespace {

void BM_ColdStartToPhoneFirstFrame(benchmark::State& state) {
    eng::testing::TempFolder folder;
    const std::string data = folder.file("datos");
    {
        eng::Preferences prefs = eng::Preferences::open(data);
        prefs.setInt("IDIOMA_SELECCIONADO", 1);
        prefs.setInt("ZV2_INIT", 1);
        prefs.save();
    }
    // "waitscene 1" returns in the first frame in which the phone has replaced the boot screen;
    // "draw" draws it; the answer of "visible" is the game's first line: the clock stops there.
    folder.write("arranque.script", "waitscene 1\ndraw\nvisible #Movil\nquit\n");
    const std::vector<std::string> args = {"--offscreen",
                                           "--size",
                                           "1080x1920",
                                           "--data-dir",
                                           data,
                                           "--script",
                                           folder.file("arranque.script")};
    const std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    // The first launch on a folder copies the chat history in; later starts only open it.
    if (!zvbench::runProcess(ZV_GAME_BINARY, args, env).exitedCleanly)
        return state.SkipWithError("the game did not start");
    for (auto _ : state) {
        const zvbench::ProcessRun run = zvbench::runProcess(ZV_GAME_BINARY, args, env);
        if (!run.exitedCleanly || run.output != "true\n")
            return state.SkipWithError("the game did not reach its phone");
        state.SetIterationTime(run.firstLineSeconds);
        state.counters["cpu_ms"] = run.firstLineCpuSeconds * 1000;
    }
}
BENCHMARK(BM_ColdStartToPhoneFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
