#!/usr/bin/env bash
# The real program under Xvfb and openbox, driven with real X key events: titles, moves and
# drops seen in screenshots, Escape, a whole game to its end, the position saved at close.
# Prints rough figures (key-to-screen latency, CPU use in Idle and Paused); never times out
# a check on speed. Usage: window_e2e.sh PATH/TO/tumbix [SCREENSHOT.png]
set -uo pipefail

app_bin=${1:?usage: window_e2e.sh PATH/TO/tumbix [SCREENSHOT.png]}
screenshot_out=${2:-}
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool xprop import convert

# --- An X display of our own, with a window manager -------------------------------------
source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit

# --- The program, with a private home and configuration ---------------------------------
# The screenshots read the layout at 1x, which a first start would exceed on this screen.
mkdir -p "$work/home" "$work/config/Kelpor"
printf '[Setup]\nZoom=1\n' >"$work/config/Kelpor/Tumbix.conf"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
export QT_QPA_PLATFORM=xcb
unset XDG_SESSION_TYPE
"$app_bin" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

wait_for_main
title_is() { [ "$(title)" = "$1" ]; }
focus() { xdotool windowactivate --sync "$wid" >/dev/null 2>&1; sleep 0.2; }
key() { xdotool key --delay 30 "$@"; }

check "title at start is exactly 'Tumbix  '" title_is "Tumbix  "
focus

# --- Screenshots: the well as an 8 x 25 grid of '#' (a tile) and '.' (black) --------------
eval "$(xdotool getwindowgeometry --shell "$wid")"  # WIDTH, HEIGHT of the client window
well_top=$((HEIGHT - 404 + 2))   # the client area is 404 high; the well starts 2 below it
grid() {
  import -window "$wid" "$work/shot.png" 2>/dev/null || return 1
  # Two pixels in from the left, clear of the frame line drawn over the well's edge.
  convert "$work/shot.png" -crop "124x400+2+$well_top" +repage -scale '8x25!' \
      -colorspace gray -threshold 4% txt:- 2>/dev/null |
    awk -F'[,:]' 'NR>1 { g[$2, $1] = ($0 ~ /#000000|gray\(0\)/) ? "." : "#" }
                  END { for (y = 0; y < 25; y++) { s = ""; for (x = 0; x < 8; x++) s = s g[y, x]; print s } }'
}
# The column of the falling piece: the leftmost column with a tile above the bottom row.
piece_column() { grid | head -24 | awk '{ i = index($0, "#"); if (i && (c == "" || i - 1 < c)) c = i - 1 } END { print c }'; }
bottom_row_has_tile() { grid | tail -1 | grep -q '#'; }

# --- Start, move, drop ------------------------------------------------------------------
key g
check "G gives 'Tumbix  -Play-'" eventually 5 title_is "Tumbix  -Play-"
eventually 5 sh -c '[ -n "$0" ]' "$(piece_column)"
col0=$(piece_column)
start_ns=$(date +%s%N)
key Left
moved() { [ "$(piece_column)" = "$((col0 - 1))" ]; }
if eventually 5 moved; then
  echo "PASS: Left moves the piece from column $col0 to $((col0 - 1))"
  echo "FIGURE: key Left to moved squares on screen: about $(( ($(date +%s%N) - start_ns) / 1000000 )) ms (screenshot polling included)"
else
  echo "FAIL: Left did not move the piece (column $col0, now $(piece_column))"; failures=$((failures + 1))
fi
key space
check "Space drops the piece to the bottom row" eventually 5 bottom_row_has_tile

# A few more pieces for the picture in the README.
for keys in "Right Right space" "Left Left Left space" "Up Right space" "Down space"; do
  sleep 0.3; key $keys
done
sleep 0.5
if [ -n "$screenshot_out" ]; then
  import -window "$wid" "$screenshot_out" && echo "saved $screenshot_out"
fi

# --- Pause, CPU while waiting, Escape ----------------------------------------------------
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
cpu_percent_over_5s() {
  local a b; a=$(cpu_ticks); sleep 5; b=$(cpu_ticks)
  awk -v d=$((b - a)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * d / hz / 5 }'
}
key p
check "P gives 'Tumbix  -Pause-'" eventually 5 title_is "Tumbix  -Pause-"
echo "FIGURE: CPU use over 5 s in Paused: $(cpu_percent_over_5s) %"
key p
check "P again gives 'Tumbix  -Play-'" eventually 5 title_is "Tumbix  -Play-"

minimised() { xprop -id "$wid" _NET_WM_STATE WM_STATE | grep -Eq '_NET_WM_STATE_HIDDEN|Iconic'; }
key Escape
check "Escape during play gives 'Tumbix  -Pause-'" eventually 5 title_is "Tumbix  -Pause-"
check "Escape during play minimises the window" eventually 5 minimised
xdotool windowmap "$wid" >/dev/null 2>&1
focus
check "restoring leaves the game paused" title_is "Tumbix  -Pause-"

key s
check "S gives 'Tumbix  '" eventually 5 title_is "Tumbix  "
echo "FIGURE: CPU use over 5 s in Idle: $(cpu_percent_over_5s) %"

# --- A whole game, Space held down: the machine's own repeat drops piece after piece until
# the spawn cell is taken; the held key must not close the game-over box ---------------------
key g
eventually 5 title_is "Tumbix  -Play-"
xset r on 2>/dev/null
xdotool keydown space
eventually 120 sh -c '! [ "$(xdotool getwindowname '"$wid"')" = "Tumbix  -Play-" ]'
check "a game dropped straight down ends in Idle" title_is "Tumbix  "
box_shown() { box=$(xdotool search --onlyvisible --name '^Tumbix$' 2>/dev/null | head -1); [ -n "$box" ]; }
if eventually 5 box_shown; then
  eval "$(xdotool getwindowgeometry --shell "$box" | sed 's/^/BOX_/')"
  echo "PASS: the game-over box 'Tumbix' appears (${BOX_WIDTH}x${BOX_HEIGHT})"
  check "the game-over box is small" [ "$BOX_WIDTH" -lt 400 ] && [ "$BOX_HEIGHT" -lt 300 ]
  sleep 0.6  # Space still held, its repeats arriving at the box
  check "Space held through the game's end leaves the game-over box open" box_shown
  xdotool keyup space
  import -window "$box" "$work/box.png" 2>/dev/null
  [ -n "$screenshot_out" ] && cp "$work/box.png" "$(dirname "$screenshot_out")/gameover.png"
  timeout 5 xdotool windowactivate --sync "$box" >/dev/null 2>&1
  sleep 0.2
  key Return
  check "Return closes the game-over box" eventually 5 sh -c '! xdotool search --onlyvisible --name "^Tumbix\$" >/dev/null'
else
  xdotool keyup space
  echo "FAIL: no game-over box"; failures=$((failures + 1))
fi
table_shown() { xdotool search --onlyvisible --name '^ハイスコア$' >/dev/null 2>&1; }
check "the game's end opens the high-score table" eventually 5 table_shown

# --- Exit through the menu writes the position --------------------------------------------
focus
key alt+g
sleep 0.5
key x
check "Exit in the menu ends the program" eventually 10 sh -c "! kill -0 $app 2>/dev/null"
conf="$XDG_CONFIG_HOME/Kelpor/Tumbix.conf"
check "the position is stored at close" grep -Eq '^Top=-?[0-9]+$' "$conf"
check "the left edge is stored at close" grep -Eq '^Left=-?[0-9]+$' "$conf"

# --- Wherever it was stored, the whole frame comes back on the screen ---------------------
# The frame's place and size on the screen, decorations included.
frame_on_screen() {
  local extents left right top bottom info X Y WIDTH HEIGHT
  # xwininfo tells the client's own place; xdotool's position has the frame added once more.
  info=$(xwininfo -id "$wid")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
  extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  frame="$((X - left)),$((Y - top)) $((WIDTH + left + right))x$((HEIGHT + top + bottom))"
  [ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] &&
    [ $((X + WIDTH + right)) -le 1280 ] && [ $((Y + HEIGHT + bottom)) -le 1024 ]
}
for stored in "Top=1736 Left=3618 far off the screen" "Top=-7 Left=-11 a little off it" \
              "Top=500 Left=700 SizeX=45 SizeY=45 with a 45 x 45 well"; do
  read -r top left rest <<<"$stored"
  case "$rest" in SizeX*) read -r sx sy rest <<<"$rest"; well="$sx"$'\n'"$sy"$'\n' ;; *) well="" ;; esac
  printf '[Setup]\n%s\n%s\n%s' "$top" "$left" "$well" >"$conf"
  "$app_bin" >"$work/app2.log" 2>&1 &
  app=$!
  pids+=($app)
  if eventually 20 find_main; then
    check "stored $rest: the whole frame is on the screen" eventually 10 frame_on_screen
    echo "frame: $frame"
    focus
    key alt+g; sleep 0.5; key x
    eventually 10 sh -c "! kill -0 $app 2>/dev/null"
    grep -E '^(Top|Left)=' "$conf" | tr '\n' ' '; echo
    stored_on_screen() { awk -F= '/^Top=/{t=$2} /^Left=/{l=$2} END{exit !(t>=0 && l>=0 && t<1024 && l<1280)}' "$conf"; }
    check "stored $rest: where it really was is written at close" stored_on_screen
  else
    echo "FAIL: a start with $stored showed no window"; failures=$((failures + 1))
  fi
done

echo "e2e: $failures failure(s)"
[ "$failures" -eq 0 ]
