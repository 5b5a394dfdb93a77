#!/usr/bin/env bash
# Installs what the updater needs to build and test on Debian 12, then
# configures and builds it in build/. Sourced by run.sh and test.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${QUILMO_BUILD_DIR:-$root/build}"

# One list for set-up and CI: scripts/debian-packages.
read -r -a packages <<< "$(sed -e 's/#.*//' "$root/scripts/debian-packages" | tr '\n' ' ')"


missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QUILMO_CMAKE_ARGS:-}
# QUILMO_BUILD_TARGETS: build only these targets (all by default).
targets=()
for t in ${QUILMO_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
