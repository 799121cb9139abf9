#!/usr/bin/env bash
# The Windows program under wine, as a shell user meets it.
#   windows_program_test.sh console|closed PROGRAM EMULATOR...
# Exits 77, taken as skipped, where a tool it needs is missing.
set -euo pipefail

case=$1 program=$2
shift 2
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { "${emulator[@]}" "$program"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case $case in
console)
    # A pseudo-terminal makes wine give the program a real console. Only text
    # that reaches it as characters arrives intact: bytes would pass through
    # the console's code page and come out mangled.
    command -v script >/dev/null || { echo "script is not installed" >&2; exit 77; }
    status=0
    script -qec "$(printf '%q ' "${emulator[@]}" "$program")" /dev/null \
        </dev/null >"$work/screen" 2>"$work/errors" || status=$?
    [[ $status -eq 0 ]] || fail "exit status $status on a console"
    [[ ! -s $work/errors ]] || fail "standard error: $(cat "$work/errors")"
    run >"$work/file"
    [[ $(wc -c <"$work/file") -eq 124 ]] || fail "a file gets $(wc -c <"$work/file") bytes, not 124"
    # The terminal's own controls and carriage returns are not the program's.
    sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$work/screen" >"$work/text"
    cmp -s "$work/text" "$work/file" || fail "the console shows $(od -c "$work/text")"
    ;;
closed)
    status=0
    run >&- 2>"$work/errors" || status=$?
    [[ $status -eq 0 ]] || fail "exit status $status with standard output closed"
    [[ ! -s $work/errors ]] || fail "standard error: $(cat "$work/errors")"
    ;;
*)
    fail "no such case: $case"
    ;;
esac
