#!/usr/bin/env bash
# The shell completions made from quilmo-cli's help, driven as the shells
# drive them: bash's function with COMP_WORDS and COMP_CWORD set, fish's
# "complete -C", zsh's script parsed. What an option line offers is read from
# the program's own help, so an option added there is expected here too.
#   completions.sh PROGRAM BASH_SCRIPT ZSH_SCRIPT FISH_SCRIPT
set -uo pipefail
export LC_ALL=C.UTF-8
program=$1 bash_script=$2 zsh_script=$3 fish_script=$4
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The options a command's help lists, NAME= beside each whose value is
# attached (--wait[=SECONDS]), sorted, each followed by a blank.
help_options_with_attached() {
    local text
    text=$("$program" "$@" --help | sed -n '/^Options:/,/^$/p' | sed -n 's/^  \(-[^ ].*\)$/\1/p' | sed 's/  .*//')
    {
        grep -oE '(^|[ ,])--?[A-Za-z0-9][A-Za-z0-9_-]*' <<< "$text" | sed -E 's/^[ ,]//'
        grep -oE -- '--[A-Za-z0-9][A-Za-z0-9_-]*\[=' <<< "$text" | sed 's/\[=$/=/'
    } | sort -u | tr '\n' ' '
}

# bash: the words as readline splits them (the last one the word completed),
# in the folder $2; prints COMPREPLY sorted, one line.
bash_complete() {
    local line=$1 folder=$2
    (
        cd "$folder" || exit 1
        # shellcheck disable=SC1091
        source /usr/share/bash-completion/bash_completion
        # shellcheck disable=SC1090
        source "$bash_script"
        COMP_LINE=$line
        COMP_POINT=${#line}
        read -r -a COMP_WORDS <<< "$line"
        # "=" is a word of its own for readline (COMP_WORDBREAKS).
        local words=() word
        for word in "${COMP_WORDS[@]}"; do
            if [[ $word == --*=* ]]; then
                words+=("${word%%=*}" "=")
                [[ -n ${word#*=} ]] && words+=("${word#*=}")
            else
                words+=("$word")
            fi
        done
        [[ $line == *" " || $line == *= ]] && words+=("")
        COMP_WORDS=("${words[@]}")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMPREPLY=()
        _quilmo_cli quilmo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf '%s\n' "${COMPREPLY[@]}" | awk 'NF' | sort -u | tr '\n' ' '
    )
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/zr8-24.sb" "$folder/hazu31.sb"
mkdir "$folder/images"

commands=$("$program" --help | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z][a-z0-9-]*\).*/\1/p' | sort | tr '\n' ' ')
# Those of the words in $2 that begin with $1.
starting_with() {
    local word
    for word in $2; do
        [[ $word == "$1"* ]] && printf '%s ' "$word"
    done
}
update_options=$(starting_with -- "$(help_options_with_attached update)")
flash_options=$(starting_with -- "$(help_options_with_attached flash)")
top_options=$(starting_with -- "$(help_options_with_attached)")

# line | expected COMPREPLY (sorted words, each followed by a blank)
cases=(
    "quilmo-cli fl|flash "
    "quilmo-cli |$commands"
    "quilmo-cli --json fl|flash "
    "quilmo-cli --|$top_options"
    "quilmo-cli update --|$update_options"
    "quilmo-cli update --yes --|$update_options"
    "quilmo-cli flash --|$flash_options"
    "quilmo-cli update --wa|--wait --wait= "
    "quilmo-cli log --wait=|"
    "quilmo-cli update --repeat |"
    "quilmo-cli flash --sha256 |"
    "quilmo-cli flash |hazu31.sb images zr8-24.sb "
    "quilmo-cli flash z|zr8-24.sb "
    "quilmo-cli flash --yes z|zr8-24.sb "
    "quilmo-cli --sha256 0123 flash z|zr8-24.sb "
    "quilmo-cli flash -- z|zr8-24.sb "
    "quilmo-cli flash zr8-24.sb |"
    "quilmo-cli log |hazu31.sb images zr8-24.sb "
    "quilmo-cli history |"
    "quilmo-cli check |"
)
for entry in "${cases[@]}"; do
    line=${entry%%|*} expected=${entry#*|}
    got=$(bash_complete "$line" "$folder")
    [[ $got == "$expected" ]] || fail "bash: '$line<Tab>' offers '$got', not '$expected'"
done
# --sha256 is flash's, not update's; --repeat update's, not flash's.
[[ " $update_options " != *" --sha256 "* && " $flash_options " != *" --repeat "* ]] ||
    fail "the help lists --sha256 for update or --repeat for flash"

# fish: the candidates without their descriptions.
fish_complete() {
    (cd "$folder" && fish --no-config -c "source $fish_script; complete -C '$1'") | cut -f1 | sort -u | tr '\n' ' '
}
for entry in "quilmo-cli fl|flash " "quilmo-cli flash z|zr8-24.sb " "quilmo-cli update --rep|--repeat " \
             "quilmo-cli history --|--help --json --quiet " "quilmo-cli check z|"; do
    line=${entry%%|*} expected=${entry#*|}
    got=$(fish_complete "$line")
    [[ $got == "$expected" ]] || fail "fish: '$line<Tab>' offers '$got', not '$expected'"
done

# zsh: parsed and its functions defined (compinit's autoload form).
zsh -n "$zsh_script" || fail "zsh: $zsh_script does not parse"
grep -q '^#compdef quilmo-cli$' "$zsh_script" || fail "zsh: $zsh_script lacks its #compdef line"

if ((failures)); then
    echo "$failures completion case(s) failed" >&2
    exit 1
fi
echo "completions: every case passed"
