#pragma once

#include <cstdlib>

namespace zvbench {

/// True in the test command's pass over every benchmark (ZV_BENCH_SMOKE=1 on the sanitizer
/// build), where a benchmark only has to show that it still runs on today's content: the long
/// ones then play each case once, at one size, in one language.
inline bool smokeRun() {
    const char* smoke = std::getenv("ZV_BENCH_SMOKE");
    return smoke && *smoke && *smoke != '0';
}

}  // namespace zvbench
