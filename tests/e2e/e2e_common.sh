# Sourced first by the end-to-end tests: a work folder and the programs started in it, both
# gone on exit; PASS and FAIL lines counted in `failures`; polling with a time limit.
#
#   source "$(dirname "$0")/e2e_common.sh"
#   e2e_require xdotool import     # skips the test (status 77) when a tool is missing
#   "$app" ... & pids+=($!)        # stopped on exit
#   check "NAME" COMMAND...        # a PASS or FAIL line
#   eventually SECONDS COMMAND...  # polls until the command succeeds, or fails after SECONDS

e2e_require() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing (scripts/install-deps installs it)"
      exit 77
    fi
  done
}

work=$(mktemp -d)
pids=()
# Asked to end first, so that a program still running gets to close as it would; killed if it
# has not after a moment. Never fails: it runs in the EXIT trap of scripts under set -e too.
e2e_cleanup() {
  local p
  if [ ${#pids[@]} -gt 0 ]; then
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    sleep 0.3
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  fi
  rm -rf "$work"
}
trap e2e_cleanup EXIT

failures=0
check() {  # check NAME COMMAND...
  local name=$1; shift
  if "$@"; then echo "PASS: $name"; else echo "FAIL: $name"; failures=$((failures + 1)); fi
}

eventually() {  # eventually SECONDS COMMAND...
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

# The program's main window: `find_main` sets wid to the window of process $app titled
# "Tumbix  ..." (false while there is none), `wait_for_main` waits up to 20 s for it and ends
# the test with the program's output ($work/app.log) without one, `title` prints its title.
find_main() {
  wid=$(xdotool search --onlyvisible --pid "$app" --name '^Tumbix  ' 2>/dev/null | head -1)
  [ -n "$wid" ]
}
wait_for_main() {
  eventually 20 find_main || { echo "FAIL: no main window"; cat "$work/app.log"; exit 1; }
}
title() { xdotool getwindowname "$wid" 2>/dev/null; }
