#!/usr/bin/env bash
# The zoom in the real program under Xvfb: at 3x the window's client area is three times the
# 1x layout, the falling piece's tiles are the drawings with every pixel a 3 x 3 square and the
# counters sit three times as far in; the game keeps running through the change; the zoom is
# there again after a restart.
# Usage: comfort_e2e.sh PATH/TO/tumbix TILE_BMP_FOLDER [SHOT_FOLDER]
set -uo pipefail

app_bin=${1:?usage: comfort_e2e.sh PATH/TO/tumbix TILE_BMP_FOLDER [SHOT_FOLDER]}
tiles=${2:?usage: comfort_e2e.sh PATH/TO/tumbix TILE_BMP_FOLDER [SHOT_FOLDER]}
shots=${3:-}
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool xwininfo import convert compare

# Tall enough for the window at 3x: the client area of an 8 x 21 well is 1020 pixels high.
export XVFB_SCREEN=1920x1200x24
source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit

mkdir -p "$work/home" "$work/config/Kelpor"
printf '[Setup]\nSizeY=21\nZoom=1\n' >"$work/config/Kelpor/Tumbix.conf"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset XDG_SESSION_TYPE

start_app() {
  "$app_bin" >>"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
  wait_for_main
  timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  sleep 0.5
}
title_is() { [ "$(title)" = "$1" ]; }
size() { xwininfo -id "$wid" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
size_is() { [ "$(size)" = "$1" ]; }
shot() { import -window "$wid" "$1" 2>/dev/null; }

# --- 1x: the layout's own size ---------------------------------------------------------
start_app
read -r width1 height1 <<<"$(size | tr x ' ')"
menu=$((height1 - 340))  # the client area of an 8 x 21 well is 221 x 340
echo "1x: ${width1}x${height1}, menu bar $menu"
check "1x: the client area is 221 pixels wide" [ "$width1" = 221 ]

# --- 3x during play ------------------------------------------------------------------------
xdotool key g
eventually 5 title_is "Tumbix  -Play-"
xdotool key ctrl+3
check "3x: the client area is three times as wide and high" \
  eventually 10 size_is "663x$((menu + 1020))"
check "the game keeps running through the change" title_is "Tumbix  -Play-"
xdotool key p
eventually 5 title_is "Tumbix  -Pause-"
sleep 0.3
shot "$work/3x.png"
[ -n "$shots" ] && { mkdir -p "$shots"; cp "$work/3x.png" "$shots/zoom-3x.png"; }

# The falling piece sits in column 3 (of 8), its bottom cell in row 0 to 20: each of its
# squares is one of the fruit drawings, every pixel a 3 x 3 square.
for name in APG APY CHE GRG GRR STR SUI BOU; do
  convert "$tiles/$name.bmp" -sample 300% "$work/$name-3x.png"
done
fruit_at() {  # fruit_at ROW: the name of the drawing at column 3, that row, or nothing
  local top=$((menu + 6 + 48 * $1))
  convert "$work/3x.png" -crop "48x48+144+$top" +repage "$work/square.png" 2>/dev/null
  for name in APG APY CHE GRG GRR STR SUI BOU; do
    if [ "$(compare -metric AE "$work/square.png" "$work/$name-3x.png" null: 2>&1)" = 0 ]; then
      echo "$name"; return
    fi
  done
}
found=0
for row in $(seq 0 20); do [ -n "$(fruit_at "$row")" ] && found=$((found + 1)); done
check "3x: the piece's squares are the drawings enlarged three times" [ "$found" -ge 1 ]
echo "3x: $found squares of column 3 are drawings three times as big"
# The Score box at 3x: white inside, at three times its 1x place (panel 138,78; box 12,32).
pixel() { convert "$work/3x.png" -format "%[pixel:p{$1,$2}]" info: 2>/dev/null; }
inside=$(pixel $((3 * (138 + 12) + 6)) $((menu + 3 * (78 + 32) + 6)))
check "3x: the Score box is where three times its 1x place puts it ($inside)" \
  grep -Eq '^(white|srgb\(255,255,255\)|gray\(255\))$' <<<"$inside"
xdotool key p
check "playing again at 3x" eventually 5 title_is "Tumbix  -Play-"

# --- The zoom after a restart ---------------------------------------------------------------
xdotool key s
xdotool key alt+g; sleep 0.5; xdotool key x
eventually 10 sh -c "! kill -0 $app 2>/dev/null"
check "the zoom is stored" grep -q '^Zoom=3' "$work/config/Kelpor/Tumbix.conf"
start_app
check "after a restart the window is at 3x again" eventually 10 size_is "663x$((menu + 1020))"
xdotool key ctrl+1
check "back at 1x" eventually 10 size_is "221x$height1"

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$work/app.log"; }
echo "comfort e2e: $failures failure(s)"
[ "$failures" -eq 0 ]
