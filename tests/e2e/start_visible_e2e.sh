#!/usr/bin/env bash
# Every start opens a visible window: Escape held down in play (pause and minimise) while the
# program ends, as when its release is lost to the minimised window, stays down in the X
# server, whose repeats then reach the next start's window; they must not minimise it. Under
# Xvfb and openbox.
# Usage: start_visible_e2e.sh PATH/TO/tumbix
set -uo pipefail

app_bin=${1:?usage: start_visible_e2e.sh PATH/TO/tumbix}
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool xprop
source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset XDG_SESSION_TYPE
mkdir -p "$HOME"

# The program's top-level window, shown or not: the one the window manager gave a WM_STATE.
find_any() {
  local w
  wid=
  for w in $(xdotool search --pid "$app" --name '^Tumbix' 2>/dev/null); do
    xprop -id "$w" WM_STATE 2>/dev/null | grep -q 'window state' && wid=$w
  done
  [ -n "$wid" ]
}
state() { xprop -id "$wid" WM_STATE 2>/dev/null | awk '/window state/ { print $3 }'; }
state_is() { [ "$(state)" = "$1" ]; }
start_app() {
  "$app_bin" >>"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
  eventually 20 find_any || { echo "FAIL: no main window"; cat "$work/app.log"; exit 1; }
}
stop_app() {
  kill -TERM "$app"
  wait "$app"
}

start_app
eventually 10 state_is Normal
timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1
sleep 0.5
xdotool key --window "$wid" g
sleep 0.5
trap 'xdotool keyup Escape 2>/dev/null; e2e_cleanup' EXIT
xdotool keydown Escape
check "Escape in play minimises the window" eventually 5 state_is Iconic
stop_app

rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
start_app
sleep 2  # the held key's repeats reach the new window meanwhile
check "the next start opens a visible window" state_is Normal
if ! xprop -id "$wid" _NET_WM_STATE | grep -q HIDDEN; then
  echo "PASS: the window manager does not hide it"
else
  echo "FAIL: the window manager hides it"; failures=$((failures + 1))
fi
xdotool keyup Escape
stop_app

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; cat "$work/app.log"; exit 1; }
