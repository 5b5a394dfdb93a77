#!/usr/bin/env bash
# Builds the updater and its tests (installing missing packages) and runs the
# tests on Qt's offscreen platform.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
