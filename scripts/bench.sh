#!/usr/bin/env bash
# One table of the updater's figures, each beside a reference from the same
# run. Builds in build-bench/ (never touching build/), drives the shipped
# quilmo-updater on an Xvfb display of its own. Takes about 11 minutes (once
# built): bench_transfer about 2, a bench of 1, 4 and 8 units at once about
# 4, the whole update of a 15,000,000-byte image at the unit's pace about 5.
#   scripts/bench.sh
# Not a test: it prints figures and fails only when a measurement could not
# be made.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
port=8781
site_address="http://127.0.0.1:$port"
pace_image=300000           # bytes, for the pace through the real hidapi
big_image=15000000          # bytes, for the download and the memory figures
startup_runs=21

QUILMO_BUILD_DIR="$root/build-bench" \
QUILMO_CMAKE_ARGS="-DQUILMO_UPDATE_SERVER=$site_address" \
QUILMO_BUILD_TARGETS="quilmo-updater quilmo-cli quilmo-hidraw-unit hidraw-pace-control startup-timer form-window bare-window bench_transfer bench_download" \
  source "$root/scripts/setup.sh" >/dev/null
bench="$root/build-bench"
unit="$bench/tests/hidraw/quilmo-hidraw-unit"

work=$(mktemp -d /tmp/quilmo-bench.XXXXXX)
source "$root/scripts/xdrive.sh"
server=""
emulator=""
cleanup() {
  if [ -n "$emulator" ]; then kill "$emulator" 2>/dev/null || true; wait "$emulator" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  xdrive_stop_display
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
xdrive_start_display "$work"

rows=()
row() { rows+=("$(printf '| %s | %s | %s | %s |' "$1" "$2" "$3" "$4")"); }
median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }
spread() { sort -n | awk 'NR==1{lo=$1} {hi=$1} END {printf "%s-%s", lo, hi}'; }

# A fresh application folder with the updater in it.
new_app() {
  local app="$work/app-$1"
  rm -rf "$app"; mkdir -p "$app"
  cp "$bench/quilmo-updater" "$app/"
  echo "$app"
}

# --- transfer pace through the link-seam emulator (the tests' hidapi) ---
# bench_transfer runs its bare control loop right before and right after the
# program, for each write duration, and prints a block per duration:
#   writes of N us:
#     control  R bytes/s, ...; worst gap G ms, ...
#     program  R bytes/s, ...; worst gap G ms, ...
#     control  ...
#     program/control X (goal >= 0.995), control R bytes/s (mean of both); ...
echo "transfer through the link-seam emulator (bench_transfer, about 2 minutes) ..." >&2
started=$SECONDS
seam=$(QT_QPA_PLATFORM=offscreen "$bench/tests/bench_transfer" 2>&1 || true)
echo "  bench_transfer took $((SECONDS - started)) s" >&2
for us in 0 900; do
  block=$(awk -v head="writes of $us us:" '$0 == head {on = 1; next} /^writes of / {on = 0} on' <<<"$seam")
  program=$(grep -E '^ +program ' <<<"$block" || true)
  rate=$(sed -nE 's/^ +program +([0-9.]+) bytes\/s.*/\1/p' <<<"$program")
  gap=$(sed -nE 's/.*worst gap ([0-9.]+) ms.*/\1/p' <<<"$program")
  control=$(sed -nE 's/.*control ([0-9.]+) bytes\/s \(mean of both\).*/\1/p' <<<"$block")
  cgaps=$(grep -E '^ +control ' <<<"$block" | sed -nE 's/.*worst gap ([0-9.]+) ms.*/\1/p' | paste -sd/ -)
  ratio=$(sed -nE 's/^ +program\/control ([0-9.]+).*/\1/p' <<<"$block")
  row "transfer, link-seam emulator, writes of $us us" "${rate:-?} bytes/s, worst gap ${gap:-?} ms" \
      "control loop ${control:-?} bytes/s (mean of before and after), worst gap ${cgaps:-?} ms" "${ratio:-?}"
done

# --- transfer pace through Debian's hidapi and the hidraw emulator ---
# The reference: hidraw-pace-control, the bare control loop with the
# updater's tick source, through the same emulator and the same hidapi, run
# right before and right after the updater.
head -c "$pace_image" /dev/urandom > "$work/pace.sb"
# pace RECORD: "<bytes/s> <worst gap ms> <intact|DAMAGED>" from the emulator's record.
pace() {
  local packets span gap intact
  packets=$(sed -n 's/^packets=//p' "$1/hidraw0.txt")
  span=$(sed -n 's/^span_us=//p' "$1/hidraw0.txt")
  gap=$(sed -n 's/^worst_gap_us=//p' "$1/hidraw0.txt")
  intact=$(cmp -s "$1/hidraw0.bin" "$work/pace.sb" && echo intact || echo DAMAGED)
  awk -v p="$packets" -v s="$span" -v g="$gap" -v i="$intact" \
    'BEGIN {printf "%.0f %.2f %s\n", (p - 1) * 60 / (s / 1e6), g / 1000, i}'
}
control_pace() {
  local record="$work/record-control-$1-$2"; mkdir -p "$record"
  "$unit" --type ZR8 --write-us "$1" --record "$record" -- "$bench/tests/hidraw/hidraw-pace-control" "$work/pace.sb" \
    >/dev/null 2>&1
  pace "$record"
}
for us in 0 900; do
  echo "transfer through the real hidapi, writes of $us us ..." >&2
  read -r before_rate before_gap before_intact < <(control_pace "$us" before)
  app=$(new_app pace-$us)
  cp "$work/pace.sb" "$app/SUPER_MEGA_UPDATE.sb"   # no online check: Update Device at once
  record="$work/record-$us"; mkdir -p "$record"
  "$unit" --type ZR8 --write-us "$us" --record "$record" -- "$app/quilmo-updater" >/dev/null 2>&1 &
  emulator=$!
  main=$(xdrive_window_besides 30s); sleep 0.3
  xdrive_connect "$main"
  box=$(xdrive_window_besides 30s "$main"); xdrive_answer "$box"      # "ZR8 connected"
  sleep 0.5
  xdrive_update_device "$main"
  box=$(xdrive_window_besides 120s "$main"); xdrive_answer "$box"     # "Update installed correctly ..."
  wait "$emulator"; emulator=""
  read -r rate gap intact < <(pace "$record")
  read -r after_rate after_gap after_intact < <(control_pace "$us" after)
  control=$(awk -v a="$before_rate" -v b="$after_rate" 'BEGIN {printf "%.0f", (a + b) / 2}')
  ratio=$(awk -v r="$rate" -v c="$control" 'BEGIN {printf "%.4f", r / c}')
  row "transfer, real hidapi + hidraw emulator, writes of $us us" \
      "$rate bytes/s ($(awk -v r="$rate" 'BEGIN {printf "%.4f", r / 60000}') of 60000), worst gap $gap ms, image $intact" \
      "control loop $control bytes/s (mean of $before_rate before, $after_rate after), worst gap $before_gap/$after_gap ms, images $before_intact/$after_intact" \
      "$ratio"
done

# --- a bench of units at once: quilmo-cli update --all of 1, 4 and 8 units ---
# Each run right after a single unit's, the reference of the same moment
# (scripts/bench-units.sh, about 4 minutes; it serves the port itself).
echo "a bench of units at once (bench-units.sh) ..." >&2
while IFS= read -r line; do rows+=("$line"); done < <(QUILMO_BENCH_BUILT=1 "$root/scripts/bench-units.sh" 5)

# --- download of 15,000,000 bytes against curl, same loopback server ---
# bench_download prints each figure as "label: median ms (min-max)".
echo "download against curl ..." >&2
QT_QPA_PLATFORM=offscreen "$bench/tests/bench_download" 1 >/dev/null 2>&1 || true   # warm-up round
download=$(QT_QPA_PLATFORM=offscreen "$bench/tests/bench_download" 5 2>&1 || true)
figure() { sed -nE "s/^$1.*: +([0-9.]+ ms \([0-9.]+-[0-9.]+\)).*/\1/p" <<<"$download"; }
ms() { sed -nE 's/^([0-9.]+) ms.*/\1/p' <<<"$1"; }
ours=$(figure checker); curls=$(figure "curl \(time_total"); synced=$(figure "curl, then its file synced")
evp=$(figure "MD5 and SHA-256 in memory, libcrypto"); qt=$(figure "MD5 and SHA-256 in memory, QCrypto")
row "download and store of $big_image bytes (median, min-max of 5, after a warm-up)" "${ours:-?}" "curl ${curls:-?}" \
    "$(awk -v a="$(ms "$ours")" -v b="$(ms "$curls")" 'BEGIN {printf "%.2f", a / (b ? b : 1)}')"
# The checker syncs the image before it replaces the backup: curl -o f && sync f.
row "the same, curl's file then synced to disk (goal <= 1.2)" "${ours:-?}" "curl+sync ${synced:-?}" \
    "$(awk -v a="$(ms "$ours")" -v b="$(ms "$synced")" 'BEGIN {printf "%.2f", a / (b ? b : 1)}')"
row "MD5 and SHA-256 of $big_image bytes in memory" "libcrypto EVP ${evp:-?}" "QCryptographicHash ${qt:-?}" \
    "$(awk -v a="$(ms "$evp")" -v b="$(ms "$qt")" 'BEGIN {printf "%.2f", a / (b ? b : 1)}')"
# Named by its digest: whole, and cut at 50 % and resumed from the bytes
# stored (the pause before the second try shortened to 1 ms), same rounds.
whole=$(figure "digest named, whole"); resumed=$(figure "digest named, cut at 50 %")
row "the same named by its digest, cut at 50 % and resumed (median, min-max of 5)" "${resumed:-?}" "uncut ${whole:-?}" \
    "$(awk -v a="$(ms "$resumed")" -v b="$(ms "$whole")" 'BEGIN {printf "%.2f", a / (b ? b : 1)}')"

# --- start-up to the window mapped, against the same form alone ---
# form-window shows the updater's form (the same widgets, texts, states and
# title) from the form's own source, linking only QtWidgets; bare-window is an
# empty QMainWindow. The three are started in turn, run after run, so that a
# change in the machine's load falls on all alike.
echo "start-up, $startup_runs interleaved runs each ..." >&2
app=$(new_app startup)
: > "$work/startup-updater"; : > "$work/startup-form"; : > "$work/startup-bare"
for _ in $(seq "$startup_runs"); do
  "$bench/tests/hidraw/startup-timer" "$app/quilmo-updater" >> "$work/startup-updater"
  "$bench/tests/hidraw/startup-timer" "$bench/tests/hidraw/form-window" >> "$work/startup-form"
  "$bench/tests/hidraw/startup-timer" "$bench/tests/hidraw/bare-window" >> "$work/startup-bare"
done
u=$(median < "$work/startup-updater"); f=$(median < "$work/startup-form"); b=$(median < "$work/startup-bare")
row "start-up to window mapped (median, min-max of $startup_runs)" "$u ms ($(spread < "$work/startup-updater"))" \
    "the same form alone $f ms ($(spread < "$work/startup-form"))" "$(awk -v a="$u" -v b="$f" 'BEGIN {printf "%.2f", a / b}')"
row "the same, against an empty Qt window" "$u ms" "empty QMainWindow $b ms ($(spread < "$work/startup-bare"))" \
    "$(awk -v a="$u" -v b="$b" 'BEGIN {printf "%.2f", a / b}')"
row "shared libraries loaded at start (ldd)" "$(ldd "$app/quilmo-updater" | wc -l)" \
    "the same form alone $(ldd "$bench/tests/hidraw/form-window" | wc -l)" \
    "$(awk -v a="$(ldd "$app/quilmo-updater" | wc -l)" -v b="$(ldd "$bench/tests/hidraw/form-window" | wc -l)" 'BEGIN {printf "%.2f", a / b}')"

# --- peak memory: a whole update of a 15,000,000-byte image, and idle ---
site="$work/site"
mkdir -p "$site/wp-content/uploads" "$site/fw"
head -c "$big_image" /dev/urandom > "$site/fw/ZR8.sb"
printf 'Version 2.4\n- Faster jog wheel response\n' > "$site/fw/ZR8.txt"
printf 'MainVer=11\nMacMainBin=%s/mac/u.dmg\nZR8Ver=24\nZR8Bin=%s/fw/ZR8.sb\nZR8ChangeLog=%s/fw/ZR8.txt\n' \
  "$site_address" "$site_address" "$site_address" > "$site/wp-content/uploads/versions.txt"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" > "$work/server.log" 2>&1 &
server=$!
for _ in $(seq 50); do curl -sf -o /dev/null "$site_address/wp-content/uploads/versions.txt" && break; sleep 0.1; done
peak() { sed -nE 's/^VmHWM:[[:space:]]+([0-9]+) kB/\1/p' "/proc/$1/status"; }

echo "peak memory, idle ..." >&2
app=$(new_app idle)
"$unit" --type ZR8 -- "$app/quilmo-updater" >/dev/null 2>&1 &
emulator=$!
xdrive_window_besides 30s >/dev/null
sleep 2
idle=$(peak "$(xdrive_child_of "$emulator")")
kill "$emulator"; wait "$emulator" 2>/dev/null || true; emulator=""

echo "peak memory, whole update of $big_image bytes (about 5 minutes) ..." >&2
app=$(new_app memory)
"$unit" --type ZR8 -- "$app/quilmo-updater" >/dev/null 2>&1 &
emulator=$!
main=$(xdrive_window_besides 30s); sleep 0.3
xdrive_connect "$main"
box=$(xdrive_window_besides 30s "$main"); xdrive_answer "$box"          # "ZR8 connected"
box=$(xdrive_window_besides 30s "$main" "$box"); xdrive_answer "$box"   # the prompt: Yes
for _ in $(seq 600); do
  [ -f "$app/updater.sb" ] && [ "$(stat -c %s "$app/updater.sb")" -ge "$big_image" ] && break
  sleep 0.1
done
sleep 0.5
xdrive_update_device "$main"
box=$(xdrive_window_besides 900s "$main")                                 # "Update installed correctly ..."
busy=$(peak "$(xdrive_child_of "$emulator")")
xdrive_answer "$box"
wait "$emulator"; emulator=""
row "peak memory (VmHWM)" "whole update: $(awk -v k="$busy" 'BEGIN {printf "%.1f", k / 1024}') MiB" \
    "idle: $(awk -v k="$idle" 'BEGIN {printf "%.1f", k / 1024}') MiB" \
    "$(awk -v a="$busy" -v b="$idle" 'BEGIN {printf "%.2f", a / b}')"
row "peak memory above idle, against the image" \
    "$(awk -v a="$busy" -v b="$idle" 'BEGIN {printf "%.1f", (a - b) / 1024}') MiB" \
    "image $(awk -v i="$big_image" 'BEGIN {printf "%.1f", i / 1048576}') MiB" \
    "$(awk -v a="$busy" -v b="$idle" -v i="$big_image" 'BEGIN {printf "%.2f", (a - b) * 1024 / i}')"

echo
echo "| measure | this program | reference | ratio |"
echo "|---|---|---|---|"
printf '%s\n' "${rows[@]}"
