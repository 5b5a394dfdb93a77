#!/usr/bin/env bash
# Takes the README's pictures: the demo (scripts/demo.sh) on an Xvfb display
# of its own, clicked through to Update Device, and the window shot while the
# image is being sent, or (--ready) once the image is stored and the window
# waits for Update Device.
#   scripts/screenshot.sh [--ready] [TYPE] [OUTPUT]   (ZR8; docs/transfer.png, with --ready docs/ready.png)
# In another language: LANG=de_DE.UTF-8 scripts/screenshot.sh --ready ZR8 docs/ready-de.png
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ready=0
if [ "${1:-}" = "--ready" ]; then ready=1; shift; fi
type="${1:-ZR8}"
default_out="$root/docs/transfer.png"
[ "$ready" = 1 ] && default_out="$root/docs/ready.png"
out="${2:-$default_out}"
work=$(mktemp -d /tmp/quilmo-shot.XXXXXX)

source "$root/scripts/xdrive.sh"
demo=""
cleanup() {
  if [ -n "$demo" ]; then kill "$demo" 2>/dev/null; wait "$demo" 2>/dev/null; fi
  xdrive_stop_display
  rm -rf "$work"
}
trap cleanup EXIT
xdrive_start_display "$work"

QUILMO_DEMO_DIR="$work/demo" "$root/scripts/demo.sh" "$type" > "$work/demo.log" 2>&1 &
demo=$!

main=$(xdrive_window_besides 600s)   # the demo builds first
sleep 0.5
xdrive_connect "$main"
box=$(xdrive_window_besides "$main"); xdrive_answer "$box"            # "... connected"
box=$(xdrive_window_besides "$main" "$box"); xdrive_answer "$box"     # the prompt: Yes
for _ in $(seq 300); do
  [ -f "$work/demo/app/updater.sb" ] && [ "$(stat -c %s "$work/demo/app/updater.sb")" -ge 240007 ] && break
  sleep 0.1
done
sleep 0.5
mkdir -p "$(dirname "$out")"
if [ "$ready" = 1 ]; then
  import -window "$main" "$out"
  echo "wrote $out"
fi
xdrive_update_device "$main"
sleep 2
if [ "$ready" = 0 ]; then
  import -window "$main" "$out"
  echo "wrote $out"
fi
box=$(xdrive_window_besides "$main"); xdrive_answer "$box"            # "Update installed correctly ..."
wait "$demo" || true
demo=""
