// A returning player's cold start: the whole game process, offscreen, from launch through the
// boot screen and the background load of the phone until its screen takes input, then quit.
// The language and the intro are already stored, as on every start after the first. The aim is
// under 0.3 s; the median over the repetitions is the figure to read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include "engine/platform/Preferences.h"
#include "tests/platform/TempFolder.h"

namespace {

// One launch; false when the game did not reach its phone screen and quit cleanly.
bool Launch(const std::string& data, const std::string& script) {
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                std::string(ZV_GAME_BINARY) + "' --offscreen --data-dir '" + data +
                                "' --script '" + script + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ColdStartToPhone(benchmark::State& state) {
    eng::testing::TempFolder folder;
    const std::string data = folder.file("datos");
    {
        eng::Preferences prefs = eng::Preferences::open(data);
        prefs.setInt("IDIOMA_SELECCIONADO", 1);
        prefs.setInt("ZV2_INIT", 1);
        prefs.save();
    }
    // "waitscene 1" returns in the first frame in which the phone has replaced the boot screen.
    folder.write("arranque.script", "waitscene 1\nquit\n");
    const std::string script = folder.file("arranque.script");
    // The first launch on a folder copies the chat history in; later starts only open it.
    if (!Launch(data, script)) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state)
        if (!Launch(data, script)) {
            state.SkipWithError("the game did not start");
            return;
        }
}
BENCHMARK(BM_ColdStartToPhone)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
