#pragma once

#include <string>

namespace zvtest {

/// Keeps each launch a game test plays, so that it can be played again outside the test: with
/// ZV_RECORD_LAUNCHES=DIR in the environment, every launch of a test writes, under
/// DIR/<test name>/, its driver script (NNN.script), its options (NNN.args: one per line; a
/// file the options name, such as a camera clip, is copied beside it and named by its copy) and
/// the answers the game gave (NNN.out). The benchmarks replay the full playthrough from these on
/// the Release game to measure the memory of the whole game (bench/PlaythroughMemoryBench.cpp).
/// Without the variable nothing is written.
class LaunchRecording {
  public:
    static void record(const std::string& script, const std::string& lang, const std::string& extra,
                       const std::string& output);
};

}  // namespace zvtest
