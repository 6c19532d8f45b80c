#!/usr/bin/env bash
# Records, the high-score table and replays in the real program under Xvfb: a game played to
# its end enters the table, which opens with the game's row chosen once the notice is closed;
# 再生 replays it to the same counters; a program killed during a game leaves a record that
# replays to its last landing.
# Usage: records_e2e.sh PATH/TO/tumbix PATH/TO/tumbix-sim [SHOT_FOLDER]
set -uo pipefail

app_bin=${1:?usage: records_e2e.sh PATH/TO/tumbix PATH/TO/tumbix-sim [SHOT_FOLDER]}
sim_bin=${2:?usage: records_e2e.sh PATH/TO/tumbix PATH/TO/tumbix-sim [SHOT_FOLDER]}
shots=${3:-}
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool xprop import convert compare

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit

# One column of 21 rows: a game dropped straight down ends after a few pieces. At 1x, where
# the counter panel's shots are taken.
mkdir -p "$work/home" "$work/config/Kelpor" "$work/data"
printf '[Setup]\nSizeX=1\nSizeY=21\nZoom=1\n' >"$work/config/Kelpor/Tumbix.conf"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset XDG_SESSION_TYPE
games="$work/data/Kelpor/Tumbix/games"
table="$work/data/Kelpor/Tumbix/highscores.txt"

start_app() {
  "$app_bin" >>"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
  wait_for_main
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  sleep 0.5
}
title_is() { [ "$(title)" = "$1" ]; }
notice_shown() { notice=$(xdotool search --onlyvisible --name '^Tumbix$' 2>/dev/null | head -1); [ -n "$notice" ]; }
table_shown() { table_window=$(xdotool search --onlyvisible --name '^ハイスコア$' 2>/dev/null | head -1); [ -n "$table_window" ]; }
# The counter panel while the notice is up, with the notice moved out of its way.
counters_shot() {
  xdotool windowmove --sync "$notice" 900 800 >/dev/null 2>&1
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$wid")"  # WIDTH, HEIGHT of the client window
  import -window "$wid" "$work/window.png" 2>/dev/null || return 1
  convert "$work/window.png" -crop "73x259+26+$((HEIGHT - 340 + 78))" +repage "$1"
}
# Keys go to the window that has the focus, as a player's do.
press_in() {
  timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1
  sleep 0.2
  xdotool key "$2"
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }
not_same_picture() { [ -s "$1" ] && [ -s "$2" ] && ! same_picture "$1" "$2"; }

# --- A game to its end: recorded, entered in the table, the table opened ------------------
start_app
xdotool key g
eventually 5 title_is "Tumbix  -Play-"
for _ in $(seq 40); do
  title_is "Tumbix  -Play-" || break
  xdotool key space
  sleep 0.3
done
check "the game ends with its notice" eventually 10 notice_shown
counters_shot "$work/played.png"
import -window "$notice" "$work/gameover-notice.png" 2>/dev/null
press_in "$notice" Return
check "the table opens once the notice is closed" eventually 10 table_shown
record=$(ls "$games" 2>/dev/null | head -1)
check "the game is recorded" [ -n "$record" ]
check "the record verifies" "$sim_bin" --verify "$games/$record"
check "the table holds the game" grep -q "$record" "$table"
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  import -window "$table_window" "$shots/highscores.png" 2>/dev/null
fi

# --- 再生: the chosen row is the new game; it can be paused and stepped; its replay ends on the
# same counters, with the replay's own notice, and the table comes back ---------------------
window_shot() { import -window "$wid" "$1" 2>/dev/null; }
press_in "$table_window" Return
check "the title shows the replay" eventually 10 title_is "Tumbix  -Replay-"
sleep 0.4
press_in "$wid" p
check "P pauses the replay" eventually 5 title_is "Tumbix  -Replay- (一時停止)"
window_shot "$work/paused-1.png"
sleep 1.5
window_shot "$work/paused-2.png"
check "a paused replay's well holds still" same_picture "$work/paused-1.png" "$work/paused-2.png"
press_in "$wid" Right
sleep 0.3
window_shot "$work/stepped.png"
check "Right steps on by a landing" not_same_picture "$work/paused-1.png" "$work/stepped.png"
press_in "$wid" p
check "the replayed game ends with a notice" eventually 60 notice_shown
counters_shot "$work/replayed.png"
check "the replay ends on the recorded counters" same_picture "$work/played.png" "$work/replayed.png"
import -window "$notice" "$work/replay-notice.png" 2>/dev/null
check "the notice is the replay's, not the game's" \
  not_same_picture "$work/gameover-notice.png" "$work/replay-notice.png"
press_in "$notice" Return
check "after the replay the title is Idle again" eventually 10 title_is "Tumbix  "
check "the table comes back after the replay" eventually 10 table_shown
check "a replay writes no record of its own" [ "$(ls "$games" | wc -l)" = 1 ]

# --- Killed during a game: the record replays to its last landing --------------------------
xdotool windowactivate --sync "$wid" >/dev/null 2>&1
xdotool key g
eventually 5 title_is "Tumbix  -Play-"
for _ in 1 2 3; do xdotool key space; sleep 0.4; done
kill -KILL "$app"
wait "$app" 2>/dev/null
killed=$(ls "$games" | grep -v "^$record\$" | head -1)
check "the killed game left a record" [ -n "$killed" ]
check "the killed game's record verifies to its last landing" "$sim_bin" --verify "$games/$killed"
"$sim_bin" "$games/$killed" >"$work/trace.txt" 2>&1
check "the killed game's record replays" grep -q '^counter Kazu 00003' "$work/trace.txt"

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$work/app.log"; }
echo "records e2e: $failures failure(s)"
[ "$failures" -eq 0 ]
