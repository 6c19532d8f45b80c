#!/usr/bin/env bash
# The simulator compiled to WebAssembly under node against the native one: every scripted case
# and pinned record, run plainly and with --verify, and the reactions to bad input, must print
# the same standard output and error and end with the same status.
# usage: tests/web/sim_agrees.sh NATIVE_SIM WASM_SIM_JS
set -uo pipefail
native=$(realpath "$1")
wasm=$(realpath "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

runs=0
failures=0
compare() {  # compare LABEL ARGS...: one run of each, stdin from /dev/null
    local label=$1
    shift
    (cd "$work" && "$native" "$@" </dev/null >n.out 2>n.err)
    local native_status=$?
    # Bounded: a simulator that waits on its input (a pipe) must not hold the test for ever.
    (cd "$work" && timeout 60 node "$wasm" "$@" </dev/null >w.out 2>w.err)
    local wasm_status=$?
    runs=$((runs + 1))
    if [ "$native_status" != "$wasm_status" ] || ! cmp -s "$work/n.out" "$work/w.out" ||
        ! cmp -s "$work/n.err" "$work/w.err"; then
        failures=$((failures + 1))
        echo "DIFFERS: $label (status native $native_status, node $wasm_status)"
        diff <(cat "$work/n.out" "$work/n.err") <(cat "$work/w.out" "$work/w.err") | head -5
    fi
}

for script in "$root"/tests/sim/cases/*.tsim "$root"/tests/sim/records/*.tsim; do
    compare "$(basename "$script")" "$script"
    compare "--verify $(basename "$script")" --verify "$script"
done

# What a record changed by hand gives (a counter off by one), and input that is no script.
sed 's/^#= counters \([0-9]\)/#= counters 9\1/' "$root/tests/sim/records/release-1.24-a.tsim" \
    >"$work/altered.tsim"
compare "--verify of an altered record" --verify "$work/altered.tsim"
# The daily game: a script of its own, a date that is none, and a record whose clock is not the
# day's.
printf 'daily 2026-12-18\nkey 37\nkey 32\ntick 3\ndump\ndaily 2026-12-19\n' >"$work/daily.tsim"
compare "a daily game" "$work/daily.tsim"
printf 'daily 2026-02-30\n' >"$work/no_day.tsim"
compare "a daily game of no day" "$work/no_day.tsim"
sed 's/^clock 29246532$/clock 29246533/' "$root/tests/sim/records/daily-2026-12-18.tsim" \
    >"$work/daily_altered.tsim"
compare "--verify of a daily record with a clock value changed" --verify "$work/daily_altered.tsim"
mkdir "$work/folder"
compare "a folder" "$work/folder"
mkfifo "$work/fifo"
compare "a named pipe" "$work/fifo"
compare "--verify of a named pipe" --verify "$work/fifo"
compare "a missing file" "$work/missing.tsim"
compare "--verify of a missing file" --verify "$work/missing.tsim"
compare "too many arguments" a b c
compare "--help" --help
printf 'size 4 4\nstart\ntick 3\ndump\n' >"$work/stdin.tsim"
(cd "$work" && "$native" - <stdin.tsim >n.out 2>&1; echo "status $?" >>n.out)
(cd "$work" && node "$wasm" - <stdin.tsim >w.out 2>&1; echo "status $?" >>w.out)
runs=$((runs + 1))
if ! cmp -s "$work/n.out" "$work/w.out"; then
    failures=$((failures + 1))
    echo "DIFFERS: a script on standard input"
    diff "$work/n.out" "$work/w.out" | head -5
fi

echo "$runs runs, $failures differ"
[ "$failures" -eq 0 ]
