#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# checks the formatting and runs every test headless. Each stage's wall time and CPU time (user +
# system, its processes included) are printed at the end and kept in build/stages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
stages="$PWD/build/stages.txt"
: > "$stages"
# The CPU seconds a shell and its finished children have used, from bash's `times`.
cpu_seconds() {
  awk '{ for (i = 1; i <= NF; i++) { split($i, p, "m"); sub("s", "", p[2]); t += p[1] * 60 + p[2] } }
       END { printf "%.1f", t }' "$1"
}
# stage NAME COMMAND...: runs COMMAND and notes NAME's wall and CPU seconds. It runs in a subshell
# of its own, whose `times` count only what COMMAND started: in this shell they would also count
# a lane running beside it that happened to end meanwhile.
stage() {
  local name=$1 start status=0 times="$stages.$BASHPID.$1"
  shift
  start=$(date +%s.%N)
  (
    status=0
    "$@" || status=$?
    times > "$times"
    exit $status
  ) || status=$?
  awk -v n="$name" -v w="$(date +%s.%N)" -v s="$start" -v c="$(cpu_seconds "$times")" \
    'BEGIN { printf "%-10s %8.1f %8.1f\n", n, w - s, c }' >> "$stages"
  rm -f "$times"
  return $status
}
run_start=$(date +%s.%N)
report_stages() {
  times > "$stages.times"
  {
    printf '%-10s %8s %8s\n' stage wall cpu
    cat "$stages"
    awk -v w="$(date +%s.%N)" -v s="$run_start" -v c="$(cpu_seconds "$stages.times")" \
      -v l="$(cut -d' ' -f1-3 /proc/loadavg)" \
      'BEGIN { printf "%-10s %8.1f %8.1f   (load %s)\n", "whole", w - s, c, l }'
  } > "$stages.txt"
  mv "$stages.txt" "$stages"
  rm -f "$stages.times"
  cat "$stages"
}

stage deps tools/deps.sh
# The layers first: an include against them fails before anything is built.
stage includes tools/check_includes.sh
# ZV_JOBS caps the parallel jobs on a machine shared with other builds; CI uses every core.
cores=${ZV_JOBS:-$(nproc)}
# Unity units (cmake/UnityBuild.cmake): on a few cores the build's CPU time is what counts, and
# large units save a tenth of it; on many, the longest unit sets the build's wall time.
export ZV_UNITY_GROUP_SIZE=$(( cores <= 4 ? 64 : 16 ))
# Work that runs beside the rest gets a process group of its own, stopped with everything in it
# if the run stops.
set -m
lanes=()
finished=false
trap 'for l in "${lanes[@]}"; do kill -- -"$l" 2>/dev/null || true; done
      $finished || { echo "Stages finished before the failure:"; cat "$stages"; } >&2' EXIT
# The fuzzing harnesses' own clang build takes only what the rest leaves of the cores: it starts
# now at the lowest priority, and the harnesses run after the campaigns. This brief run builds them without
# optimisation, in a folder of its own (tools/fuzz.sh's default build is the campaigns' -O1 one).
export ZV_FUZZ_OPT=-O0 ZV_FUZZ_BUILD=build/fuzz-smoke
(stage fuzz-build nice -n 19 tools/fuzz.sh --build-only > build/fuzz-build.log 2>&1) &
fuzz_build=$!
lanes+=("$fuzz_build")
# Line tables only (-g1): the sanitizers' reports keep their files and lines, for a tenth less
# compile time than full debug information.
# (A function run by `stage` does not stop at a failing line by itself: its steps are chained.)
build() {
  cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZV_SANITIZE=ON -DZV_ANDROID_LIBRARY=ON \
    -DZV_PRECOMPILED_HEADERS=ON -DZV_UNITY_BUILD=ON -DZV_UNITY_GROUP_SIZE="$ZV_UNITY_GROUP_SIZE" \
    -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 &&
    cmake --build build/asan -j"$cores"
}
stage build build
# Formatting is part of the build's promises.
format() {
  if ! git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror; then
    echo "clang-format would change the files above" >&2
    return 1
  fi
}
stage format format
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The game tests keep the launches they play (tests/game/LaunchRecording.h) for the benchmarks.
# One suite more than there are cores: a suite waits for each game it starts and for the disk's
# flushes of its saves, and the extra one fills those gaps (a fifth less wall time on two cores).
tests() (
  cd build/asan && rm -rf launches &&
    ZV_RECORD_LAUNCHES="$PWD/launches" ctest --output-on-failure -j"$((cores + 1))" --timeout 300
)
stage ctest tests
# Two lanes that each keep about one core busy run side by side: the benchmarks here, the
# campaigns, the fuzzing harnesses and the install checks below.
benchmarks() (
  cd build/asan || exit 1
  # Every benchmark runs once, one iteration, as a smoke check (bench/BenchMain.cpp; its figures
  # come from a Release build); the playthrough's memory is measured on the launches just recorded.
  ZV_BENCH_SMOKE=1 ZV_PLAYTHROUGH_RECORDING="$PWD/launches" ./zv_bench > benchmarks.txt ||
    { cat benchmarks.txt; exit 1; }
  # A benchmark that could not measure (a screen it no longer reaches) fails too; only the window
  # ones may skip, on a machine without a display.
  if grep "ERROR OCCURRED" benchmarks.txt | grep -v "no display"; then exit 1; fi
)
(stage bench benchmarks) &
lane=$!
lanes+=("$lane")
# The campaigns, briefly: seeded random input and kills at random moments of real sessions on
# the sanitizer build (tools/campaigns), then each fuzzing harness where clang is installed.
# Half the cores at most: the slowest-frame promise is about the game, not a crowded machine.
export ZV_SLOWEST_FRAME_MS=1000
jobs=$(( cores / 2 > 0 ? cores / 2 : 1 ))
jobs=$(( jobs < 4 ? jobs : 4 ))
stage monkey python3 tools/campaigns/monkey.py --game build/asan/zorvik2 --seeds 1-4 \
  --events 6000 --jobs "$jobs" --report build/asan/campaigns
stage killsoak python3 tools/campaigns/killsoak.py --game build/asan/zorvik2 --kills 30 \
  --jobs "$jobs" --report build/asan/campaigns
# The harnesses run in this lane as soon as the campaigns are done, beside the benchmarks: only
# the benchmarks are left for the fuzzing build to yield to (raising a priority needs root, as in
# CI; elsewhere it stays).
renice -n 0 -g "$fuzz_build" > /dev/null 2>&1 || true
wait "$fuzz_build" || { cat build/fuzz-build.log; exit 1; }
stage fuzz tools/fuzz.sh "${ZV_FUZZ_SECONDS:-5}"
# The game as a player installs it: cmake --install, the .deb and the .tar.gz.
stage install tools/check_install.sh build/asan
wait "$lane"
finished=true
report_stages
