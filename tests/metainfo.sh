#!/usr/bin/env bash
# The software centres' entry as built: valid under AppStream's pedantic
# validator (offline: the screenshot's address is not fetched), its newest
# release the program's own version, its launchable the desktop entry the
# package installs.
#   metainfo.sh METAINFO PROGRAM DESKTOP_ENTRY
set -uo pipefail
metainfo=$1 program=$2 desktop=$3
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

verdict=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1)
status=$?
# Any issue, a pedantic one too, is listed before the verdict.
if ((status != 0)) || [[ $verdict != "✔ Validation was successful." ]]; then
    fail "appstreamcli validate --pedantic --no-net $metainfo (exit status $status):"$'\n'"$verdict"
fi

version=$("$program" --version | sed -n 's/^quilmo-cli \([0-9][0-9]*\)$/\1/p')
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[[ -n $version && $newest == "$version" ]] ||
    fail "the newest release in $metainfo is '$newest', the program's version '$version'"

launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[[ $launchable == "$(basename "$desktop")" ]] ||
    fail "$metainfo launches '$launchable', the package installs $(basename "$desktop")"

grep -q '<image type="source"[^>]*>https://[^<]*</image>' "$metainfo" ||
    fail "$metainfo has no https screenshot"

((failures == 0)) || exit 1
echo "$metainfo: $verdict"
