#!/usr/bin/env bash
# The shipped updater against an emulated unit, to click a whole update
# through: installs missing packages, makes a fresh minisign key pair for the
# demo's publisher, serves a local update site on 127.0.0.1 (a free port it
# picks, or QUILMO_DEMO_PORT), builds quilmo-updater and quilmo-cli for that
# site in build-demo/ with the publisher's public key
# (QUILMO_INDEX_PUBLIC_KEYS), generates the site (a versions.txt with every
# model key and each image's Sha256, change logs, an image per model), signs
# its index (versions.txt.minisig beside it), checks that its own server
# answers with that index, and starts the updater against an emulated hidraw
# unit of the given type.
#   scripts/demo.sh [--tampered] [TYPE] [emulator options]   (TYPE: ZR8 by default; HAZU31, KOWA44, ...)
#   scripts/demo.sh --cli [TYPE] [emulator options]          the same unit and site, `quilmo-cli update` in this terminal
# --tampered: the site serves its index changed after it was signed (one
# model offered a version the publisher never signed), to show the refusal.
# QUILMO_DEMO_PORT=N: serve on port N (the demo stops if it is taken).
# Emulator options: see build-demo/tests/hidraw/quilmo-hidraw-unit --help.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tampered=0
cli=0
while [ $# -gt 0 ]; do
  case "$1" in
    --tampered) tampered=1; shift ;;
    --cli) cli=1; shift ;;
    *) break ;;
  esac
done
type="${1:-ZR8}"
if [ $# -gt 0 ]; then shift; fi

if [ "$cli" = 0 ] && [ -z "${DISPLAY:-}" ]; then
  echo "demo.sh: no display: run it in a desktop session (or under xvfb-run), or try scripts/demo.sh --cli." >&2
  exit 1
fi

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

# The site's server first: the updater is built for the address it got.
# Port 0 lets the system pick a free one; the server says which.
server=""
unit=""
cleanup() {
  if [ -n "$unit" ]; then kill "$unit" 2>/dev/null || true; wait "$unit" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  [ "$own_work" = 1 ] && rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
requested_port="${QUILMO_DEMO_PORT:-0}"
python3 -u -m http.server "$requested_port" --bind 127.0.0.1 --directory "$site" > "$work/server.log" 2>&1 &
server=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^Serving HTTP on [^ ]* port \([0-9]*\).*/\1/p' "$work/server.log")
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ] || ! kill -0 "$server" 2>/dev/null; then
  where="127.0.0.1"; [ "$requested_port" != 0 ] && where="127.0.0.1:$requested_port"
  echo "demo.sh: the demo's update server could not listen on $where (is the port taken?):" >&2
  tail -n 3 "$work/server.log" >&2
  exit 1
fi
site_address="http://127.0.0.1:$port"

echo "Building the updater for $site_address in build-demo/ ..."
QUILMO_BUILD_DIR="$root/build-demo" \
QUILMO_CMAKE_ARGS="-DQUILMO_UPDATE_SERVER=$site_address -DQUILMO_INDEX_PUBLIC_KEYS=$public_key" \
QUILMO_BUILD_TARGETS="quilmo-updater quilmo-cli quilmo-hidraw-unit" \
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

# The server that answers is the demo's own, with the index just signed.
if ! kill -0 "$server" 2>/dev/null; then
  echo "demo.sh: the demo's update server has died (see $work/server.log)." >&2
  exit 1
fi
if ! curl -sf --max-time 5 "$site_address/wp-content/uploads/versions.txt" | cmp -s - "$index"; then
  echo "demo.sh: $site_address does not answer with the demo's index; stopping." >&2
  exit 1
fi

# While the updater runs, a server that dies stops the demo with a word.
watch_server() {
  while kill -0 "$unit" 2>/dev/null; do
    if ! kill -0 "$server" 2>/dev/null; then
      echo "demo.sh: the demo's update server has died (see $work/server.log); stopping the updater." >&2
      kill "$unit" 2>/dev/null
      return
    fi
    sleep 1
  done
}

echo "Update site: $site_address"
emulator="$root/build-demo/tests/hidraw/quilmo-hidraw-unit"
if [ "$cli" = 1 ]; then
  # quilmo-cli keeps its files in the user's data folder: the demo's own.
  export XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"
  echo "quilmo-cli's data folder: $XDG_DATA_HOME/quilmo-updater"
  echo "\$ quilmo-cli update"
  # In the foreground: it asks its question in this terminal.
  set +e
  "$emulator" --type "$type" --install-reads 1500 "$@" -- "$root/build-demo/cli/quilmo-cli" update
  status=$?
  set -e
  echo "quilmo-cli exited with $status"
  exit $status
fi

# The updater keeps its files beside its executable.
cp "$root/build-demo/quilmo-updater" "$app/"
echo "Application folder: $app"
echo "Press Connect, answer the boxes, then Update Device."
# In the background, so that a signal to this script ends it at once.
"$emulator" --type "$type" --install-reads 1500 "$@" -- "$app/quilmo-updater" &
unit=$!
watch_server &
watcher=$!
set +e
wait "$unit"
status=$?
unit=""
set -e
kill "$watcher" 2>/dev/null || true
wait "$watcher" 2>/dev/null || true
echo "quilmo-updater exited with $status"
exit $status
