#!/usr/bin/env bash
# The Debian package as a user gets it: built by cpack from a built tree,
# checked by lintian (no error, no warning), installed with its dependencies,
# its programs and manual page run from the installed files (quilmo-cli
# against an emulated unit), then removed, and nothing of it may be left.
#   scripts/package-check.sh [BUILD_DIR]     (default: $QUILMO_BUILD_DIR or build)
# Needs a built tree (scripts/test.sh makes one) and root, or sudo: it
# installs and removes the package quilmo-updater, and refuses to start when
# that package is installed already.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=$(realpath "${1:-${QUILMO_BUILD_DIR:-build}}")
package=quilmo-updater
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8

as_root() {
    if ((EUID == 0)); then "$@"; else sudo --preserve-env=DEBIAN_FRONTEND,LC_ALL "$@"; fi
}
step() { printf '\n== %s\n' "$*"; }
fail() {
    echo "package-check: $*" >&2
    exit 1
}

if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q ' installed$'; then
    fail "$package is installed on this system already; remove it first (this check installs and removes it)"
fi
[[ -x $build/cli/quilmo-cli && -x $build/tests/hidraw/quilmo-hidraw-unit ]] ||
    fail "no built tree in $build (build it first: scripts/test.sh)"

scratch=$(mktemp -d)
installed=''
cleanup() {
    # A check that failed half-way still takes the package away again.
    if [[ -n $installed ]]; then
        as_root apt-get remove -y --purge "$package" >/dev/null 2>&1 || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

step "cpack -G DEB"
(cd "$build" && rm -f "$package"_*.deb && timeout 300 cpack -G DEB >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$build"/"$package"_*.deb)
echo "$deb"

step "lintian"
# lintian's notice that it runs as root is no finding of the package's.
timeout 300 lintian --fail-on error,warning "$deb" 2> >(grep -v '^running with root privileges' >&2) ||
    fail "lintian reports an error or a warning on $deb"
echo "lintian: no error, no warning"

step "apt-get install $deb"
installed=1
# Its dependencies come from the archive; what it only recommends is left
# out, so that the check installs no desktop and stays bounded in time.
as_root timeout 600 apt-get install -y --no-install-recommends "$deb" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; fail "apt-get install failed"; }
dpkg-query -L "$package" | sort >"$scratch/files"
echo "$(wc -l <"$scratch/files") paths installed"

step "the installed programs"
version=$(/usr/bin/quilmo-cli --version)
[[ $version == "quilmo-cli $(sed -n 's/^constexpr int number = \([0-9]*\);$/\1/p' update/updaterversion.h)" ]] ||
    fail "installed quilmo-cli --version says '$version'"
echo "$version"
# The installed quilmo-cli with the system's hidapi, under the emulator's
# testbed (a ZR8 on a hidraw node), in a home of its own.
home=$scratch/home
mkdir -p "$home"
units=$(HOME=$home XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state \
    timeout 60 "$build/tests/hidraw/quilmo-hidraw-unit" --type ZR8 -- /usr/bin/quilmo-cli list) ||
    fail "installed quilmo-cli list against the emulated unit ended with $?: $units"
[[ $units == "ZR8  /dev/hidraw0  firmware 2.3  serial QLM1000" ]] || fail "installed quilmo-cli list says '$units'"
echo "$units"

step "man quilmo-cli, man quilmo-updater"
for page in quilmo-cli quilmo-updater; do
    text=$(MANWIDTH=80 timeout 30 man --warnings -P cat "$page" 2>"$scratch/man.err") || fail "man $page failed: $(cat "$scratch/man.err")"
    [[ -s $scratch/man.err ]] && fail "man $page warns: $(cat "$scratch/man.err")"
    head -n 4 <<<"$text"
done

step "the installed completions"
# bash-completion loads the script from where the package put it, on the
# first Tab after quilmo-cli.
reply=$(bash -c 'source /usr/share/bash-completion/bash_completion
    __load_completion quilmo-cli || exit 1
    COMP_WORDS=(quilmo-cli fl) COMP_CWORD=1 COMP_LINE="quilmo-cli fl" COMP_POINT=13
    _quilmo_cli quilmo-cli fl quilmo-cli; echo "${COMPREPLY[*]}"') || fail "bash-completion does not load quilmo-cli's completion"
[[ $reply == flash ]] || fail "quilmo-cli fl<Tab> completes to '$reply'"
echo "bash: quilmo-cli fl<Tab> -> $reply"
HOME=$home XDG_CONFIG_HOME=$home/config fish -c 'complete -C "quilmo-cli fl"' | grep -q '^flash' || fail "fish does not complete quilmo-cli fl"
echo "fish: quilmo-cli fl<Tab> -> flash"
HOME=$home zsh -f -c 'fpath=(/usr/share/zsh/vendor-completions $fpath); autoload -Uz compinit; compinit -u -D; [[ $_comps[quilmo-cli] == _quilmo-cli ]]' ||
    fail "zsh's compinit does not find _quilmo-cli"
echo "zsh: compinit finds _quilmo-cli"

step "apt-get remove --purge $package"
as_root timeout 300 apt-get remove -y --purge "$package" >"$scratch/remove.log" 2>&1 ||
    { cat "$scratch/remove.log" >&2; fail "apt-get remove failed"; }
installed=''
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q ' installed$'; then
    fail "$package is still installed"
fi
# What dpkg listed as the package's: no file is left, and a folder only where
# another package owns it or holds something in it.
left=()
while read -r path; do
    if [[ -L $path || -f $path ]]; then
        left+=("$path")
    elif [[ -d $path ]] && [[ -z $(ls -A "$path") ]] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
        left+=("$path/")
    fi
done <"$scratch/files"
((${#left[@]} == 0)) || fail "left behind after removal: ${left[*]}"
echo "nothing of $package is left ($(wc -l <"$scratch/files") paths checked)"
