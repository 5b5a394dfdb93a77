#!/usr/bin/env bash
# Builds the updater and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the tests there. Any
# sanitizer report (a memory fault, undefined behaviour, a leak) fails its
# test and so the run. Benchmarks are built but are no CTest tests; end-to-end
# tests (named e2e_) are left to the normal run.
# Arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${QUILMO_ASAN_BUILD_DIR:-$root/build-asan}"
jobs="${QUILMO_JOBS:-6}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILMO_SANITIZE=ON
cmake --build "$build" -j"$jobs"

# Undefined behaviour aborts (the build does not recover from it); leaks are
# reported at exit, with Qt's and the platform's own allocations suppressed.
# The hidraw emulator preloads umockdev's library and its own ioctl stand-in
# ahead of everything into the programs it runs, and into itself: the ASan
# runtime then is not the first library loaded, which ASan refuses unless its
# link-order check is off (the interposers forward to the next definition, so
# ASan's interceptors still see every call).
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:abort_on_error=1:strict_string_checks=1:check_initialization_order=1:verify_asan_link_order=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure -j"$jobs" -E '^e2e_' "$@"
