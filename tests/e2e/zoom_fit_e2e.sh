#!/usr/bin/env bash
# The zoom against the screen in the real program under Xvfb and openbox, on a screen of the
# size given: a first start opens at 2x, wholly on the screen; Ctrl+3 and Ctrl+4, whose
# windows do not fit, are refused and the window stays on the screen; a zoom that fits acts.
# Usage: zoom_fit_e2e.sh PATH/TO/tumbix WIDTHxHEIGHT
set -uo pipefail

app_bin=${1:?usage: zoom_fit_e2e.sh PATH/TO/tumbix WIDTHxHEIGHT}
screen=${2:?usage: zoom_fit_e2e.sh PATH/TO/tumbix WIDTHxHEIGHT}
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool xprop xwininfo

export XVFB_SCREEN=${screen}x24
source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit
screen_width=${screen%x*}
screen_height=${screen#*x}

# No stored zoom: a first start.
mkdir -p "$work/home" "$work/config" "$work/data"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset XDG_SESSION_TYPE
conf="$work/config/Kelpor/Tumbix.conf"

"$app_bin" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)
wait_for_main
timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1
sleep 0.5

width() { xwininfo -id "$wid" | sed -n 's/^ *Width: *//p'; }
width_is() { [ "$(width)" = "$1" ]; }
# The frame, decorations included, within the screen (openbox keeps no panel).
frame_on_screen() {
  local info X Y W H left right top bottom
  info=$(xwininfo -id "$wid")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  W=$(sed -n 's/^ *Width: *//p' <<<"$info")
  H=$(sed -n 's/^ *Height: *//p' <<<"$info")
  IFS=, read -r left right top bottom <<<"$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')"
  frame="$((X - ${left:-0})),$((Y - ${top:-0})) $((W + ${left:-0} + ${right:-0}))x$((H + ${top:-0} + ${bottom:-0}))"
  [ $((X - ${left:-0})) -ge 0 ] && [ $((Y - ${top:-0})) -ge 0 ] &&
    [ $((X + W + ${right:-0})) -le "$screen_width" ] && [ $((Y + H + ${bottom:-0})) -le "$screen_height" ]
}

# The default well's client area is 221 pixels wide at 1x.
check "$screen: a first start opens at 2x" eventually 10 width_is 442
check "$screen: the first start's window is wholly on the screen" eventually 10 frame_on_screen
echo "frame: $frame"
for zoom in 4 3; do
  xdotool key "ctrl+$zoom"
  sleep 1
  check "$screen: Ctrl+$zoom is refused" width_is 442
  check "$screen: after Ctrl+$zoom the window is on the screen" frame_on_screen
done
xdotool key ctrl+1
check "$screen: Ctrl+1, which fits, acts" eventually 10 width_is 221
xdotool key ctrl+2
check "$screen: Ctrl+2 is back" eventually 10 width_is 442

xdotool key alt+g; sleep 0.5; xdotool key x
eventually 10 sh -c "! kill -0 $app 2>/dev/null"
check "$screen: the zoom chosen is stored" grep -q '^Zoom=2' "$conf"

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$work/app.log"; }
echo "zoom fit e2e ($screen): $failures failure(s)"
[ "$failures" -eq 0 ]
