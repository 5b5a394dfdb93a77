#!/usr/bin/env bash
# Installs what the updater needs to build and test on Debian 12, then
# configures and builds it in build/. Sourced by run.sh and test.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${QUILMO_BUILD_DIR:-$root/build}"

packages=(cmake g++ make pkg-config qtbase5-dev libhidapi-dev xvfb xauth curl
          umockdev libumockdev-dev xdotool x11-utils imagemagick tesseract-ocr tesseract-ocr-eng fonts-dejavu-core python3 libx11-dev)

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
