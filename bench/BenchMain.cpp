// The benchmark program's entry. In the test command's smoke pass (ZV_BENCH_SMOKE=1) every
// benchmark runs once, with one iteration: the pass only shows that each one still reaches what it
// measures, so the library's usual search for an iteration count that fills a minimum time (which
// starts a benchmark again and again, its setup with it) is left out. A benchmark that sets its own
// count or repetitions says what it does in that pass.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/SmokeRun.h"

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    // Last, so that it holds over a minimum time given on the command line.
    char once[] = "--benchmark_min_time=0";
    if (zvbench::smokeRun()) args.push_back(once);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
