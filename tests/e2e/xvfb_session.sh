# Sourced by the end-to-end tests and bench/run: an X display of their own (Xvfb, 1280x1024,
# 24 bits unless XVFB_SCREEN names another size, on a free display number that Xvfb picks
# itself) with openbox as the window manager, stopped when the sourcing shell exits.
#
#   source tests/e2e/xvfb_session.sh
#   trap cleanup EXIT          # the caller's own trap, if any, is set first
#   xvfb_session_start || exit # exports DISPLAY once the window manager is up
#
# xvfb_session_start returns 77 when a program it needs is missing (the tests' skip code) and
# 1 when the display or the window manager does not come up, with a message on stderr. Both
# servers stop on exit, before the caller's own EXIT trap runs; xvfb_session_stop stops them
# at once.

xvfb_session_pids=()
xvfb_session_dir=""
xvfb_session_watch=""

# Polls a command until it succeeds, for at most $1 seconds.
xvfb_session_wait() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

xvfb_session_wm_is_up() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# openbox names itself on the root window before it manages windows: a window mapped in
# between stays unmapped for good. The window manager is ready once it has set WM_STATE on a
# probe window of a small X client.
xvfb_session_probe_managed() {
  # xmessage makes several windows under its class; the managed one is the top-level.
  local window
  for window in $(xdotool search --classname tumbix-wm-probe 2>/dev/null); do
    xprop -id "$window" WM_STATE 2>/dev/null | grep -q "window state" && return 0
  done
  return 1
}

xvfb_session_wm_manages() {
  local probe ready=1
  xmessage -name tumbix-wm-probe -geometry 40x20+0+0 probe >/dev/null 2>&1 &
  probe=$!
  xvfb_session_wait 15 xvfb_session_probe_managed && ready=0
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  return $ready
}

# Never fails: it runs in EXIT traps of scripts under set -e, where a failing command would
# change the script's exit status.
xvfb_session_stop() {
  local pid
  if [ -n "$xvfb_session_watch" ]; then
    kill "$xvfb_session_watch" 2>/dev/null || true
    wait "$xvfb_session_watch" 2>/dev/null || true
    xvfb_session_watch=""
  fi
  for pid in "${xvfb_session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${xvfb_session_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  xvfb_session_pids=()
  if [ -n "$xvfb_session_dir" ]; then rm -rf "$xvfb_session_dir"; fi
  xvfb_session_dir=""
}

xvfb_session_start() {
  local tool
  for tool in Xvfb openbox xprop xmessage xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing (scripts/install-deps installs it)" >&2
      return 77
    fi
  done
  # The servers stop before the caller's own EXIT trap runs: that may wait for every child
  # of the shell, these two included.
  local previous=""
  eval "set -- $(trap -p EXIT)"
  [ $# -ge 3 ] && previous=$3
  # shellcheck disable=SC2064  # the caller's command is fixed now, on purpose
  trap -- "xvfb_session_stop
$previous" EXIT

  xvfb_session_dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp \
    3>"$xvfb_session_dir/display" >"$xvfb_session_dir/xvfb.log" 2>&1 &
  xvfb_session_pids+=($!)
  if ! xvfb_session_wait 15 test -s "$xvfb_session_dir/display"; then
    echo "xvfb_session: Xvfb did not start:" >&2
    cat "$xvfb_session_dir/xvfb.log" >&2
    return 1
  fi
  DISPLAY=":$(head -n 1 "$xvfb_session_dir/display")"
  export DISPLAY
  # A window mapped before the window manager runs is placed and focused by nobody: wait
  # until openbox announces itself on the root window.
  openbox >"$xvfb_session_dir/openbox.log" 2>&1 &
  xvfb_session_pids+=($!)
  # Whatever ends the shell (a test killed for its time, a signal no trap takes), the servers
  # end with it: a watcher stops them once the shell is gone.
  local shell_pid=$$
  (
    while kill -0 "$shell_pid" 2>/dev/null; do sleep 1; done
    kill "${xvfb_session_pids[@]}" 2>/dev/null
    rm -rf "$xvfb_session_dir"
  ) </dev/null >/dev/null 2>&1 &
  xvfb_session_watch=$!
  if ! xvfb_session_wait 15 xvfb_session_wm_is_up; then
    echo "xvfb_session: openbox did not start on $DISPLAY:" >&2
    cat "$xvfb_session_dir/openbox.log" >&2
    return 1
  fi
  # Told, not fatal: the test goes on as it did before the probe.
  if ! xvfb_session_wm_manages; then
    echo "xvfb_session: openbox managed no probe window within 15 s on $DISPLAY" >&2
  fi
}
