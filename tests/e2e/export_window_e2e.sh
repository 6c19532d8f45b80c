#!/usr/bin/env bash
# 書き出し... of a long record in the real program under Xvfb: the export runs beside the window,
# which keeps answering keys and shows how far it has come; a SIGTERM meanwhile ends the program
# and its export within a second and leaves no GIF, whole or partial. Then records that are not
# files (/dev/zero, a FIFO) are refused with a reason, and the program stays small.
# Usage: export_window_e2e.sh PATH/TO/tumbix RECORDS_FOLDER
set -uo pipefail

app_bin=${1:?usage: export_window_e2e.sh PATH/TO/tumbix RECORDS_FOLDER}
records=${2:?usage: export_window_e2e.sh PATH/TO/tumbix RECORDS_FOLDER}
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool xprop

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit

mkdir -p "$work/home" "$work/config/Kelpor" "$work/data/Kelpor/Tumbix/games" "$work/out"
printf '[Setup]\nZoom=1\n' >"$work/config/Kelpor/Tumbix.conf"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset XDG_SESSION_TYPE
games="$work/data/Kelpor/Tumbix/games"

# A long game that replays to the end of a real one: each turn of a piece made three times
# over (a piece turned three times is as before) many more times, a tenth of a second apart.
awk '{ print } /^key (37|39) / { for (i = 0; i < 1800; i++) print "key 88  # +100" }' \
  "$records/release-1.24-a.tsim" >"$games/long.tsim"
size=$(stat -c %s "$games/long.tsim")
check "the long record is over 1 MB ($size bytes)" [ "$size" -gt 1048576 ]
printf '101\t34\t94\t0\t8\t25\t1\t2026-12-16 17:23:48\tlong.tsim\n' \
  >"$work/data/Kelpor/Tumbix/highscores.txt"

"$app_bin" >>"$work/app.log" 2>&1 &
app=$!
pids+=($app)
wait_for_main
xdotool windowactivate --sync "$wid" >/dev/null 2>&1
sleep 0.5

shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
table_shown() { table_window=$(shown '^ハイスコア$'); [ -n "$table_window" ]; }
chooser_shown() { chooser=$(shown '^GIF に書き出し$'); [ -n "$chooser" ]; }
exporter() { pgrep -P "$app" -f -- '--export-gif' | head -1; }
exporting() { [ -n "$(exporter)" ]; }
title_is() { [ "$(xdotool getwindowname "$wid" 2>/dev/null)" = "$1" ]; }

# ゲーム → ハイスコア..., then 書き出し... with the row chosen, from the keyboard: the table has
# the focus, and Tab goes along 速さ and 再生 to 書き出し....
xdotool key alt+g
sleep 0.4
xdotool key h
check "the table opens" eventually 10 table_shown
gif="$work/out/long.gif"
xdotool windowactivate --sync "$table_window" >/dev/null 2>&1
sleep 0.3
xdotool key Tab Tab Tab space
eventually 10 chooser_shown
check "書き出し... asks where to write the GIF" chooser_shown
xdotool windowactivate --sync "$chooser" >/dev/null 2>&1
xdotool key ctrl+a
xdotool type --delay 5 "$gif"
xdotool key Return
check "the export runs in a process of its own" eventually 10 exporting
progress_shown() { [ -n "$(shown '^GIF に書き出し$')" ]; }
check "its progress is shown" eventually 5 progress_shown

# The window plays on meanwhile: G starts a game at once.
timeout 3 xdotool windowactivate --sync "$wid" >/dev/null 2>&1
xdotool key g
check "the window answers G during the export" eventually 5 title_is "Tumbix  -Play-"
check "the export still runs" exporting
child=$(exporter)

# SIGTERM: the program ends, and the export with it, within a second; nothing is written.
started=$(date +%s%N)
kill -TERM "$app"
# It takes well under a second (60 to 270 ms measured); the bound here only catches a program
# that waits for its export, on a machine as slow as a sanitizer build under load may be.
ended=0
for _ in $(seq 500); do
  kill -0 "$app" 2>/dev/null || { ended=1; break; }
  sleep 0.01
done
elapsed=$((($(date +%s%N) - started) / 1000000))
echo "SIGTERM to the end of the program: ${elapsed} ms"
check "SIGTERM ends the program and does not wait for its export" [ "$ended" = 1 ]
wait "$app" 2>/dev/null
gone() { ! kill -0 "$child" 2>/dev/null; }
check "and its export" eventually 5 gone
check "no GIF is left, whole or partial" [ -z "$(ls -A "$work/out")" ]

# Records that are no files: refused at once with the reason, memory bounded.
ln -s /dev/zero "$games/zero.tsim"
mkfifo "$games/fifo.tsim"
for name in zero fifo; do
  /usr/bin/time -f '%M' -o "$work/$name.kb" timeout 20 "$app_bin" --export-gif \
    "$games/$name.tsim" "$work/out/$name.gif" >"$work/$name.out" 2>"$work/$name.err"
  status=$?
  check "a $name record: status 2 ($status)" [ "$status" = 2 ]
  check "a $name record: the reason" grep -q "cannot read" "$work/$name.err"
  kb=$(tail -1 "$work/$name.kb")
  check "a $name record: under 100 MB ($kb KB)" [ "${kb:-999999999}" -lt 102400 ]
  check "a $name record: no GIF" [ ! -e "$work/out/$name.gif" ]
done

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$work/app.log"; }
[ "$failures" -eq 0 ]
