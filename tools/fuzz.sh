#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for SECONDS on its seed corpus. New inputs go to build/fuzz/corpus/<harness>
# (the committed seeds in fuzz/corpus stay as they are); a crash is kept in build/fuzz/artifacts/
# and fails the run. Usage: tools/fuzz.sh [SECONDS] [HARNESS...]   (default 10 s, every harness)
#        tools/fuzz.sh --build-only                 (builds every harness, runs none)
#        ZV_FUZZ_OPT=-O0 (quicker to build, slower to run), ZV_FUZZ_BUILD=DIR (another build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
if [ "${1:-}" = "--build-only" ]; then
  build_only=true
  shift
fi
seconds=${1:-10}
shift || true
out=${ZV_FUZZ_BUILD:-build/fuzz}  # ZV_FUZZ_BUILD: another build folder
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "fuzz: clang with libFuzzer is not installed (clang, libclang-rt-14-dev); skipped"
  exit 0
fi
# -O1 with line tables: the optimisation libFuzzer is meant to run at, and stack traces with file
# and line, for far less compile time than -O2 with full debug information. ZV_FUZZ_OPT=-O0 builds
# in half the time and runs a quarter as many inputs a second: the test command's brief run, which
# checks that every harness builds and survives its seeds and a few thousand new inputs, takes it.
flags="${ZV_FUZZ_OPT:--O1} -gline-tables-only -DNDEBUG"
# Precompiled headers and the unity build (cmake/UnityBuild.cmake), as in the test command's
# sanitizer build: the engine and the game compile in about 60% of the time.
CC=clang CXX=clang++ cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_C_FLAGS_FUZZ="$flags" \
  -DCMAKE_CXX_FLAGS_FUZZ="$flags" -DZV_FUZZ=ON -DZV_BUILD_TESTS=OFF -DZV_BUILD_BENCH=OFF \
  -DZV_PRECOMPILED_HEADERS=ON -DZV_UNITY_BUILD=ON -DZV_UNITY_GROUP_SIZE="${ZV_UNITY_GROUP_SIZE:-64}" \
  >/dev/null
harnesses=("$@")
targets=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  harnesses=($(ls fuzz/*.cpp | xargs -n1 basename | sed 's/\.cpp$//'))
  targets=(zv_fuzz_harnesses)
fi
cmake --build "$out" -j"${ZV_JOBS:-$(nproc)}" --target "${targets[@]}" >/dev/null
$build_only && exit 0
mkdir -p "$out/artifacts"
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for h in "${harnesses[@]}"; do
  mkdir -p "$out/corpus/$h"
  # Each harness on its own core; the log's last lines give executions and coverage.
  ( "$out/$h" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$out/artifacts/$h-" "$out/corpus/$h" "fuzz/corpus/$h" \
      > "$out/$h.log" 2>&1 ) &
done
for job in $(jobs -p); do wait "$job" || status=1; done
for h in "${harnesses[@]}"; do
  line=$(grep -E '^#[0-9]+' "$out/$h.log" | tail -n1 || true)
  echo "fuzz: $h: ${line:-no run}"
  # The sanitizers' and libFuzzer's own reports, not the game's log lines about bad content.
  if grep -q -E '==[0-9]+==ERROR: |ERROR: libFuzzer|runtime error:|deadly signal' "$out/$h.log"; then
    status=1
    grep -E -A30 '==[0-9]+==ERROR: |ERROR: libFuzzer|runtime error:' "$out/$h.log" | head -n 40
  fi
done
exit $status
