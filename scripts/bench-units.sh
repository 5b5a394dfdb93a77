#!/usr/bin/env bash
# A bench of units at once: quilmo-cli update --yes --all against 1, 4 and 8
# emulated ZR8 units (the hidraw emulator, Debian's hidapi), each run right
# after a run of a single unit, the reference of the same moment. Prints
# table rows: each unit's pace (the slowest unit of each run) and the whole
# run's time, median and spread of several runs, beside the single unit's,
# and the ratio. The goals: each unit at least 0.97 of the single unit's
# pace, the whole bench at most 1.1 of its time.
#   scripts/bench-units.sh [runs]        (5 by default; about 15 s a run)
# Builds in build-bench/ as scripts/bench.sh does, and serves its own update
# server on 127.0.0.1:8781. Not a test: it fails only when a measurement
# could not be made.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-5}
port=8781
site_address="http://127.0.0.1:$port"
image_bytes=300000   # 5,000 packets: 5 s at the unit's pace

if [ -z "${QUILMO_BENCH_BUILT:-}" ]; then
  QUILMO_BUILD_DIR="$root/build-bench" \
  QUILMO_CMAKE_ARGS="-DQUILMO_UPDATE_SERVER=$site_address" \
  QUILMO_BUILD_TARGETS="quilmo-cli quilmo-hidraw-unit" \
    source "$root/scripts/setup.sh" >/dev/null
fi
bench="$root/build-bench"
unit="$bench/tests/hidraw/quilmo-hidraw-unit"
cli="$bench/cli/quilmo-cli"

work=$(mktemp -d /tmp/quilmo-bench-units.XXXXXX)
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

site="$work/site"
mkdir -p "$site/wp-content/uploads" "$site/fw"
head -c "$image_bytes" /dev/urandom > "$site/fw/ZR8.sb"
printf 'Version 2.4\n- Faster jog wheel response\n' > "$site/fw/ZR8.txt"
printf 'MainVer=11\nMacMainBin=%s/mac/u.dmg\nZR8Ver=24\nZR8Bin=%s/fw/ZR8.sb\nZR8ChangeLog=%s/fw/ZR8.txt\nZR8Sha256=%s\n' \
  "$site_address" "$site_address" "$site_address" "$(sha256sum "$site/fw/ZR8.sb" | cut -c1-64)" \
  > "$site/wp-content/uploads/versions.txt"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" > "$work/server.log" 2>&1 &
server=$!
for _ in $(seq 50); do curl -sf -o /dev/null "$site_address/wp-content/uploads/versions.txt" && break; sleep 0.1; done

median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }
spread() { sort -n | awk 'NR==1{lo=$1} {hi=$1} END {printf "%s-%s", lo, hi}'; }

# bench N NAME: one update --all of N units in a fresh data folder; prints
# "<slowest unit's bytes/s> <whole run in ms>", and fails unless every unit
# took the whole image.
bench() {
  local n=$1 record="$work/record-$2" home="$work/home-$2" start end slowest
  rm -rf "$record" "$home"; mkdir -p "$record" "$home"
  start=$(date +%s%N)
  HOME="$home" XDG_DATA_HOME="$home/data" DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent \
    "$unit" --type ZR8 --units "$n" --record "$record" -- "$cli" update --yes --all >/dev/null 2>&1 || return 1
  end=$(date +%s%N)
  slowest=""
  for k in $(seq 0 $((n - 1))); do
    cmp -s "$record/hidraw$k.bin" "$site/fw/ZR8.sb" || return 1
    local packets span rate
    packets=$(sed -n 's/^packets=//p' "$record/hidraw$k.txt")
    span=$(sed -n 's/^span_us=//p' "$record/hidraw$k.txt")
    rate=$(awk -v p="$packets" -v s="$span" 'BEGIN {printf "%.0f", (p - 1) * 60 / (s / 1e6)}')
    if [ -z "$slowest" ] || [ "$rate" -lt "$slowest" ]; then slowest=$rate; fi
  done
  echo "$slowest $(( (end - start) / 1000000 ))"
}

for n in 1 4 8; do
  echo "update --all of $n unit(s), $runs runs, each after a single unit ..." >&2
  : > "$work/pace-1"; : > "$work/time-1"; : > "$work/pace-n"; : > "$work/time-n"
  : > "$work/pace-ratio"; : > "$work/time-ratio"
  for r in $(seq "$runs"); do
    read -r p1 t1 < <(bench 1 "single-$n-$r") || { echo "a single unit's run failed" >&2; exit 1; }
    read -r pn tn < <(bench "$n" "bench-$n-$r") || { echo "a run of $n units failed" >&2; exit 1; }
    echo "$p1" >> "$work/pace-1"; echo "$t1" >> "$work/time-1"
    echo "$pn" >> "$work/pace-n"; echo "$tn" >> "$work/time-n"
    awk -v a="$pn" -v b="$p1" 'BEGIN {printf "%.4f\n", a / b}' >> "$work/pace-ratio"
    awk -v a="$tn" -v b="$t1" 'BEGIN {printf "%.3f\n", a / b}' >> "$work/time-ratio"
  done
  printf '| %s | %s | %s | %s |\n' \
    "update --all, $n unit(s) at once: slowest unit's pace (median, min-max of $runs)" \
    "$(median < "$work/pace-n") bytes/s ($(spread < "$work/pace-n"))" \
    "a single unit just before: $(median < "$work/pace-1") bytes/s ($(spread < "$work/pace-1"))" \
    "$(median < "$work/pace-ratio") ($(spread < "$work/pace-ratio"); goal >= 0.97)"
  printf '| %s | %s | %s | %s |\n' \
    "update --all, $n unit(s) at once: the whole run, start to exit (median, min-max of $runs)" \
    "$(median < "$work/time-n") ms ($(spread < "$work/time-n"))" \
    "a single unit just before: $(median < "$work/time-1") ms ($(spread < "$work/time-1"))" \
    "$(median < "$work/time-ratio") ($(spread < "$work/time-ratio"); goal <= 1.1)"
done
