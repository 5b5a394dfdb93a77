#!/usr/bin/env bash
# The shipped updater against an emulated unit, to click a whole update
# through: installs missing packages, makes a fresh minisign key pair for the
# demo's publisher, builds quilmo-updater for a local update site in
# build-demo/ with that public key (QUILMO_INDEX_PUBLIC_KEYS), generates that
# site (a versions.txt with every model key and each image's Sha256, change
# logs, an image per model), signs its index (versions.txt.minisig beside
# it), serves it on 127.0.0.1 and starts the updater against an emulated
# hidraw unit of the given type.
#   scripts/demo.sh [--tampered] [TYPE] [emulator options]   (TYPE: ZR8 by default; HAZU31, KOWA44, ...)
# --tampered: the site serves its index changed after it was signed (one
# model offered a version the publisher never signed), to show the refusal.
# Emulator options: see build-demo/tests/hidraw/quilmo-hidraw-unit --help.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  echo "demo.sh: no display: run it in a desktop session (or under xvfb-run)." >&2
  exit 1
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tampered=0
if [ "${1:-}" = "--tampered" ]; then tampered=1; shift; fi
type="${1:-ZR8}"
if [ $# -gt 0 ]; then shift; fi
port="${QUILMO_DEMO_PORT:-8780}"
site_address="http://127.0.0.1:$port"

work="${QUILMO_DEMO_DIR:-}"
own_work=0
if [ -z "$work" ]; then
  work=$(mktemp -d /tmp/quilmo-demo.XXXXXX)
  own_work=1
fi
site="$work/site"
app="$work/app"
keys="$work/keys"
mkdir -p "$site/wp-content/uploads" "$site/fw" "$app" "$keys"

# The demo publisher's key pair, fresh for every run (-W: no password, for
# the demo only; a real publisher's secret key has one). The updater is built
# with its public line.
rm -f "$keys/demo.pub" "$keys/demo.key"
minisign -G -W -p "$keys/demo.pub" -s "$keys/demo.key" >/dev/null
public_key=$(sed -n 2p "$keys/demo.pub")

echo "Building the updater for $site_address in build-demo/ ..."
QUILMO_BUILD_DIR="$root/build-demo" \
QUILMO_CMAKE_ARGS="-DQUILMO_UPDATE_SERVER=$site_address -DQUILMO_INDEX_PUBLIC_KEYS=$public_key" \
QUILMO_BUILD_TARGETS="quilmo-updater quilmo-hidraw-unit" \
  source "$root/scripts/setup.sh" >/dev/null

# The site: every model key of the version index, each model one version
# ahead of the emulated unit's 2.3, each image named by its SHA-256 (a signed
# index offers no image without one).
models=(ZR8 ZR6 ZRK LUNOXT DRAVIK PLK86 WQN3 WQN7 KOWA44)
printf 'Quilmo updater 0.11\n- Current release\n' > "$site/main-changelog.txt"
for m in "${models[@]}"; do
  printf 'Version 2.4 for %s\n- Faster jog wheel response\n- Fixed crossfader curve\n- Steadier USB link\n' "$m" \
    > "$site/fw/$m-changelog.txt"
  head -c 240007 /dev/urandom > "$site/fw/$m.sb"
done
index="$site/wp-content/uploads/versions.txt"
{
  echo "MainVer=11"
  echo "MainChangeLog=$site_address/main-changelog.txt"
  echo "MacMainBin=$site_address/mac/QuilmoUpdater.dmg"
  for m in "${models[@]}"; do
    echo "${m}Ver=24"
    echo "${m}Bin=$site_address/fw/$m.sb"
    echo "${m}ChangeLog=$site_address/fw/$m-changelog.txt"
    echo "${m}Sha256=$(sha256sum "$site/fw/$m.sb" | cut -d' ' -f1)"
  done
} > "$index"

# The publisher's step after every change of the index: versions.txt.minisig
# beside it (minisign's trusted comment: the signing time and the file name).
minisign -S -m "$index" -s "$keys/demo.key" >/dev/null
minisign -V -q -m "$index" -p "$keys/demo.pub"
if [ "$tampered" = 1 ]; then
  # Whoever sits on the way offers a version the publisher never signed.
  sed -i 's/^\(.*\)Ver=24$/\1Ver=25/' "$index"
  echo "Serving a tampered index: the updater must refuse it."
else
  echo "Serving the index signed with a fresh key ($keys/demo.pub)."
fi

python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" > "$work/server.log" 2>&1 &
server=$!
unit=""
cleanup() {
  if [ -n "$unit" ]; then kill "$unit" 2>/dev/null || true; wait "$unit" 2>/dev/null || true; fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  [ "$own_work" = 1 ] && rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
for _ in $(seq 50); do
  curl -sf -o /dev/null "$site_address/wp-content/uploads/versions.txt" && break
  sleep 0.1
done

# The updater keeps its files beside its executable.
cp "$root/build-demo/quilmo-updater" "$app/"
echo "Update site: $site_address, application folder: $app"
echo "Press Connect, answer the boxes, then Update Device."
# In the background, so that a signal to this script ends it at once.
"$root/build-demo/tests/hidraw/quilmo-hidraw-unit" --type "$type" --install-reads 1500 "$@" -- "$app/quilmo-updater" &
unit=$!
set +e
wait "$unit"
status=$?
unit=""
set -e
echo "quilmo-updater exited with $status"
exit $status
