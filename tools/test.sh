#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# checks the formatting and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
# The layers first: an include against them fails before anything is built.
tools/check_includes.sh
# ZV_JOBS caps the parallel jobs on a machine shared with other builds; CI uses every core.
cores=${ZV_JOBS:-$(nproc)}
# Work that runs beside the rest gets a process group of its own, stopped with everything in it
# if the run stops.
set -m
lanes=()
trap 'for l in "${lanes[@]}"; do kill -- -"$l" 2>/dev/null || true; done' EXIT
# The fuzzing harnesses' own clang build takes only what the rest leaves of the cores: it starts
# now at the lowest priority, and the harnesses run at the end.
mkdir -p build
nice -n 19 tools/fuzz.sh --build-only > build/fuzz-build.log 2>&1 &
fuzz_build=$!
lanes+=("$fuzz_build")
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZV_SANITIZE=ON -DZV_ANDROID_LIBRARY=ON \
  -DZV_PRECOMPILED_HEADERS=ON
cmake --build build/asan -j"$cores"
# Formatting is part of the build's promises.
if ! git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror; then
  echo "clang-format would change the files above" >&2
  exit 1
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build/asan
# The game tests keep the launches they play (tests/game/LaunchRecording.h) for the benchmarks.
rm -rf launches
ZV_RECORD_LAUNCHES="$PWD/launches" ctest --output-on-failure -j"$cores" --timeout 300
cd ../..
# Two lanes that each keep about one core busy run side by side: the benchmarks and the install
# checks here, the campaigns below.
(
  cd build/asan
  # Every benchmark runs once as a smoke check (its figures come from a Release build); the
  # playthrough's memory is measured on the launches just recorded.
  ZV_BENCH_SMOKE=1 ZV_PLAYTHROUGH_RECORDING="$PWD/launches" ./zv_bench --benchmark_min_time=0.01 \
    > benchmarks.txt || { cat benchmarks.txt; exit 1; }
  # A benchmark that could not measure (a screen it no longer reaches) fails too; only the window
  # ones may skip, on a machine without a display.
  if grep "ERROR OCCURRED" benchmarks.txt | grep -v "no display"; then exit 1; fi
  # The game as a player installs it: cmake --install, the .deb and the .tar.gz.
  cd ../..
  tools/check_install.sh build/asan
) &
lane=$!
lanes+=("$lane")
# The campaigns, briefly: seeded random input and kills at random moments of real sessions on
# the sanitizer build (tools/campaigns), then each fuzzing harness where clang is installed.
# Half the cores at most: the slowest-frame promise is about the game, not a crowded machine.
export ZV_SLOWEST_FRAME_MS=1000
jobs=$(( cores / 2 > 0 ? cores / 2 : 1 ))
jobs=$(( jobs < 4 ? jobs : 4 ))
python3 tools/campaigns/monkey.py --game build/asan/zorvik2 --seeds 1-4 --events 6000 \
  --jobs "$jobs" --report build/asan/campaigns
python3 tools/campaigns/killsoak.py --game build/asan/zorvik2 --kills 30 --jobs "$jobs" \
  --report build/asan/campaigns
wait "$lane"
# Nothing else is left to yield to (raising a priority needs root, as in CI; elsewhere it stays).
renice -n 0 -g "$fuzz_build" > /dev/null 2>&1 || true
wait "$fuzz_build" || { cat build/fuzz-build.log; exit 1; }
tools/fuzz.sh "${ZV_FUZZ_SECONDS:-5}"
