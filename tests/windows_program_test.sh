#!/usr/bin/env bash
# The Windows program under wine, as a shell user meets it.
#   windows_program_test.sh console|interrupt|closed PROGRAM EMULATOR...
# Exits 77, taken as skipped, where a tool it needs is missing.
set -euo pipefail

case=$1 program=$2
shift 2
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { "${emulator[@]}" "$program"; }
# For script's shell: exec, so that no shell waits on the program. A waiting
# shell, dash among them, would die of the terminal's SIGINT itself.
command_line() { printf 'exec '; printf '%q ' "${emulator[@]}" "$program"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to 30 s for the program to sleep in a write to the pipe PATH.
blocked_in_write() {
    local proc
    for _ in $(seq 300); do
        for proc in /proc/[0-9]*; do
            [[ $(cat "$proc/comm" 2>/dev/null) == "${program##*/}" &&
                $(readlink "$proc/fd/1") == "$1" ]] || continue
            grep -qs pipe_write "$proc"/task/*/wchan && return 0
        done
        sleep 0.1
    done
    return 1
}

case $case in
console)
    # A pseudo-terminal makes wine give the program a real console. Only text
    # that reaches it as characters arrives intact: bytes would pass through
    # the console's code page and come out mangled.
    command -v script >/dev/null || { echo "script is not installed" >&2; exit 77; }
    status=0
    script -qec "$(command_line)" /dev/null \
        </dev/null >"$work/screen" 2>"$work/errors" || status=$?
    [[ $status -eq 0 ]] || fail "exit status $status on a console"
    [[ ! -s $work/errors ]] || fail "standard error: $(cat "$work/errors")"
    run >"$work/file"
    [[ $(wc -c <"$work/file") -eq 124 ]] || fail "a file gets $(wc -c <"$work/file") bytes, not 124"
    # The terminal's own controls and carriage returns are not the program's.
    sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$work/screen" >"$work/text"
    cmp -s "$work/text" "$work/file" || fail "the console shows $(od -c "$work/text")"
    ;;
interrupt)
    # The program, blocked in its first write on a full pipe, is sent Ctrl+C
    # from its console. Only its own handler ends it with status 2. The key
    # waits for that write: sooner, it would stop wine's start-up instead.
    command -v script >/dev/null || { echo "script is not installed" >&2; exit 77; }
    mkfifo "$work/full" "$work/keys"
    exec 3<>"$work/full"
    timeout 1 cat /dev/zero >&3 || true
    timeout 30 script -qec "$(command_line) >$(printf '%q' "$work/full")" /dev/null \
        <"$work/keys" >/dev/null 2>"$work/errors" &
    session=$!
    exec 4>"$work/keys"
    blocked_in_write "$work/full" || fail "the program never blocked in its write"
    printf '\003' >&4
    status=0
    wait "$session" || status=$?
    exec 4>&- 3<&-
    [[ $status -eq 2 ]] || fail "exit status $status after Ctrl+C, not 2"
    [[ ! -s $work/errors ]] || fail "standard error: $(cat "$work/errors")"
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
