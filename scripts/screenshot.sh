#!/usr/bin/env bash
# Takes the README's picture: the demo (scripts/demo.sh) on an Xvfb display
# of its own, clicked through to Update Device, and the window shot while the
# image is being sent.
#   scripts/screenshot.sh [TYPE] [OUTPUT]   (ZR8, docs/transfer.png by default)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
type="${1:-ZR8}"
out="${2:-$root/docs/transfer.png}"
work=$(mktemp -d /tmp/quilmo-shot.XXXXXX)

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 2>/dev/null &
xvfb=$!
exec 3>&-
demo=""
cleanup() {
  [ -n "$demo" ] && kill "$demo" 2>/dev/null
  [ -n "$demo" ] && wait "$demo" 2>/dev/null
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

QUILMO_DEMO_DIR="$work/demo" "$root/scripts/demo.sh" "$type" > "$work/demo.log" 2>&1 &
demo=$!

# Polls until a window of the updater other than the known ones is visible
# (the display is this script's own: every window on it is the updater's).
window_besides() {
  for _ in $(seq 1200); do
    for w in $(xdotool search --onlyvisible --class quilmo-updater 2>/dev/null); do
      case " $* " in *" $w "*) ;; *) echo "$w"; return 0 ;; esac
    done
    sleep 0.1
  done
  echo "screenshot.sh: no window appeared; demo log:" >&2; cat "$work/demo.log" >&2
  return 1
}
answer() { xdotool windowfocus --sync "$1" key Return; }

main=$(window_besides)
sleep 0.5
xdotool mousemove --window "$main" 126 426 click 1      # Connect
box=$(window_besides "$main"); sleep 0.3; answer "$box"  # "... connected"
box=$(window_besides "$main" "$box"); sleep 0.3; answer "$box"  # the prompt: Yes
for _ in $(seq 300); do
  [ -f "$work/demo/app/updater.sb" ] && [ "$(stat -c %s "$work/demo/app/updater.sb")" -ge 240007 ] && break
  sleep 0.1
done
sleep 0.5
xdotool mousemove --window "$main" 364 426 click 1      # Update Device
sleep 2
mkdir -p "$(dirname "$out")"
import -window "$main" "$out"
echo "wrote $out"
box=$(window_besides "$main"); sleep 0.3; answer "$box"  # "Update installed correctly ..."
wait "$demo" || true
demo=""
