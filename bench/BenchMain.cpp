// The benchmark program's entry. In the test command's smoke pass (ZV_BENCH_SMOKE=1) every
// benchmark runs once, with one iteration: the pass only shows that each one still reaches what it
// measures, so the library's usual search for an iteration count that fills a minimum time (which
// starts a benchmark again and again, its setup with it) is left out. A benchmark that sets its own
// count or repetitions says what it does in that pass. Without a filter the pass runs every
// benchmark in the order they were registered, and the frame benchmarks take turns on one phone
// (bench/SharedPhone.h).
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "bench/SharedPhone.h"
#include "bench/SmokeRun.h"

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    bool filtered = false;
    for (const char* arg : args)
        filtered = filtered || std::string_view(arg).starts_with("--benchmark_filter");
    zvbench::SharedPhone::enabled() = zvbench::smokeRun() && !filtered;
    // Last, so that it holds over a minimum time given on the command line.
    char once[] = "--benchmark_min_time=0";
    if (zvbench::smokeRun()) args.push_back(once);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    zvbench::SharedPhone::release();
    benchmark::Shutdown();
    return 0;
}
