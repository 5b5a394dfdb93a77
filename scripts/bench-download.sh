#!/usr/bin/env bash
# Downloads a 15,000,000-byte image from a loopback server by the update
# checker and by curl, side by side, and prints both times (median and
# spread) and the ratio. Fails when the checker takes more than 1.2 times
# what "curl -o f && sync f" takes.
#   scripts/bench-download.sh [rounds]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${QUILMO_BUILD_DIR:-$root/build}"
command -v curl >/dev/null || { echo "curl is needed" >&2; exit 2; }
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QUILMO_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j8 --target bench_download >/dev/null
QT_QPA_PLATFORM=offscreen exec "$build/tests/bench_download" "$@"
