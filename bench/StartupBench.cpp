// A returning player's cold start (bench/ColdStart.h), early in the story: the intro seen, the
// packaged chat history, no app opened yet. Aim: under 0.3 s; read the median. The same start
// with every lock open and a longer history is in HistoryGrowthBench.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ColdStart.h"
#include "bench/SmokeRun.h"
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
    zvbench::measureColdStarts(state, data);
}
BENCHMARK(BM_ColdStartToPhoneFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(zvbench::smokeRun() ? 1 : 15)
    ->ReportAggregatesOnly(true);

}  // namespace
