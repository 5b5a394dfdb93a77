#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs them:
#   scripts/fuzz.sh                 every target, 30 s each
#   scripts/fuzz.sh fuzz_logreports 600
#   scripts/fuzz.sh all 300         every target, 300 s each, side by side
# Each target first replays its committed seeds and regression inputs
# (fuzz/corpus/<target>/, fuzz/regressions/<target>/), then fuzzes from them
# for the given time. A crash, a sanitizer report or a violated property
# fails the run; the input that did it is left in build-fuzz/artifacts/.
# New inputs the fuzzer finds go to build-fuzz/corpus/<target>/, never into
# the committed seeds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${QUILMO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${QUILMO_JOBS:-6}"
which="${1:-all}"
seconds="${2:-30}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILMO_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build "$build" -j"$jobs"

targets=()
if [ "$which" = all ]; then
  for src in "$root"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
else
  targets=("$which")
fi

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_one() {
  local target=$1 binary="$build/fuzz/$1"
  local seeds="$root/fuzz/corpus/$target" regressions="$root/fuzz/regressions/$target"
  local work="$build/corpus/$target" artifacts="$build/artifacts/$target/"
  mkdir -p "$work" "$artifacts"
  local replay=()
  for dir in "$seeds" "$regressions"; do
    [ -d "$dir" ] && replay+=("$dir"/*)
  done
  if [ ${#replay[@]} -gt 0 ]; then
    "$binary" -artifact_prefix="$artifacts" "${replay[@]}" > "$build/$target.replay.log" 2>&1 || {
      cat "$build/$target.replay.log"; echo "$target: a committed input fails"; return 1; }
  fi
  local dirs=("$work" "$seeds")
  [ -d "$regressions" ] && dirs+=("$regressions")
  "$binary" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts" "${dirs[@]}" > "$build/$target.log" 2>&1 || {
      tail -60 "$build/$target.log"; echo "$target: FAILED"; return 1; }
  echo "$target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/$target.log" | awk '{print $2}') executions in ${seconds} s, no failure"
}

passed=0
failed=0
if [ "$which" = all ] && [ "$seconds" -gt 60 ]; then
  pids=()
  for t in "${targets[@]}"; do run_one "$t" & pids+=($!); done
  for p in "${pids[@]}"; do
    if wait "$p"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  done
else
  for t in "${targets[@]}"; do
    if run_one "$t"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  done
fi
# A closing line in the form test runners use.
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
