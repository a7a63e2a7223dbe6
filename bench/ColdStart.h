#pragma once

// A returning player's cold start measured as a whole process offscreen at 1080x1920: from
// launch until the phone's first frame is drawn (boot screen, background load of the phone, the
// chat history opened, the first draw), without the shutdown that follows. Each iteration's time
// is that wall time; cpu_ms the CPU time all the game's threads had used by then, which a busy
// machine changes far less.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/GameProcess.h"

namespace zvbench {

/// Starts the game again and again on `data`, a player's folder with its progress (and history)
/// already in it.
inline void measureColdStarts(benchmark::State& state, const std::string& data) {
    // "waitscene 1" returns in the first frame in which the phone has replaced the boot screen;
    // "draw" draws it; the answer of "visible" is the game's first line: the clock stops there.
    const std::string script = data + ".arranque.script";
    std::ofstream(script) << "waitscene 1\ndraw\nvisible #Movil\nquit\n";
    const std::vector<std::string> args = {"--offscreen", "--size",   "1080x1920", "--data-dir",
                                           data,          "--script", script};
    const std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    // The first launch on a folder copies the chat history in (or settles the one there); later
    // starts only open it.
    if (!runProcess(ZV_GAME_BINARY, args, env).exitedCleanly)
        return state.SkipWithError("the game did not start");
    for (auto _ : state) {
        const ProcessRun run = runProcess(ZV_GAME_BINARY, args, env);
        if (!run.exitedCleanly || run.output != "true\n")
            return state.SkipWithError("the game did not reach its phone");
        state.SetIterationTime(run.firstLineSeconds);
        state.counters["cpu_ms"] = run.firstLineCpuSeconds * 1000;
    }
}

}  // namespace zvbench
