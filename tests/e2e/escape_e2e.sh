#!/usr/bin/env bash
# Escape and the high-score table in the real program under Xvfb and openbox: an Escape that
# closes the game menu or the settings dialog only closes it; on the main window during play
# it still pauses and minimises; two games to game over leave one high-score window.
# Usage: escape_e2e.sh PATH/TO/tumbix
set -uo pipefail

app_bin=${1:?usage: escape_e2e.sh PATH/TO/tumbix}
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool xprop

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit

# One column of 21 rows: a game dropped straight down ends after a few pieces.
mkdir -p "$work/home" "$work/config/Kelpor" "$work/data"
printf '[Setup]\nSizeX=1\nSizeY=21\nZoom=1\n' >"$work/config/Kelpor/Tumbix.conf"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset XDG_SESSION_TYPE

"$app_bin" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)
wait_for_main

title_is() { [ "$(title)" = "$1" ]; }
minimised() { xprop -id "$wid" _NET_WM_STATE WM_STATE | grep -Eq '_NET_WM_STATE_HIDDEN|Iconic'; }
mapped() { ! minimised && xdotool search --all --onlyvisible --pid "$app" --name '^Tumbix  ' | grep -qx "$wid"; }
focus() { timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1; sleep 0.3; }
# The program's mapped windows: a menu's popup is one more.
windows() { xdotool search --all --onlyvisible --pid "$app" '' 2>/dev/null | wc -l; }
shown() { xdotool search --all --onlyvisible --pid "$app" --name "^$1\$" 2>/dev/null | head -1; }
count_shown() { xdotool search --all --onlyvisible --pid "$app" --name "^$1\$" 2>/dev/null | wc -l; }

# --- Escape with the game menu open, during play ----------------------------------------------
focus "$wid"
xdotool key g
eventually 5 title_is "Tumbix  -Play-"
before=$(windows)
xdotool key alt+g
check "Alt+G opens the game menu" eventually 5 sh -c "[ \$(xdotool search --all --onlyvisible --pid $app '' 2>/dev/null | wc -l) -gt $before ]"
xdotool key Escape
sleep 0.5
check "Escape closes the game menu" eventually 5 sh -c "[ \$(xdotool search --all --onlyvisible --pid $app '' 2>/dev/null | wc -l) -le $before ]"
check "Escape in the game menu leaves the main window mapped" mapped

# --- Escape on the main window during play: the boss key ----------------------------------------
focus "$wid"
title_is "Tumbix  -Play-" || xdotool key p  # whatever the menu's opening did to the game
eventually 5 title_is "Tumbix  -Play-"
xdotool key Escape
check "Escape on the main window during play pauses" eventually 5 title_is "Tumbix  -Pause-"
check "Escape on the main window during play minimises" eventually 5 minimised
xdotool windowmap "$wid" >/dev/null 2>&1
focus "$wid"

# --- Escape in the settings dialog ------------------------------------------------------------------
xdotool key s
eventually 5 title_is "Tumbix  "
xdotool key alt+s
sleep 0.5
xdotool key s
check "the settings dialog opens" eventually 10 sh -c "[ -n \"\$(xdotool search --all --onlyvisible --pid $app --name '^各種設定\$' 2>/dev/null)\" ]"
dialog=$(shown 各種設定)
[ -n "$dialog" ] && focus "$dialog"
xdotool key Escape
check "Escape closes the settings dialog" eventually 5 sh -c "[ -z \"\$(xdotool search --all --onlyvisible --pid $app --name '^各種設定\$' 2>/dev/null)\" ]"
sleep 0.5
check "Escape in the settings dialog leaves the main window mapped" mapped

# --- Two games to game over: one high-score window -----------------------------------------------
play_to_game_over() {
  focus "$wid"
  xdotool key g
  eventually 5 title_is "Tumbix  -Play-"
  for _ in $(seq 40); do
    title_is "Tumbix  -Play-" || break
    xdotool key space
    sleep 0.3
  done
  local notice=""
  eventually 10 sh -c "[ -n \"\$(xdotool search --all --onlyvisible --pid $app --name '^Tumbix\$' 2>/dev/null)\" ]"
  notice=$(shown Tumbix)
  [ -n "$notice" ] && focus "$notice" && xdotool key Return
  eventually 10 sh -c "[ -n \"\$(xdotool search --all --onlyvisible --pid $app --name '^ハイスコア\$' 2>/dev/null)\" ]"
}
play_to_game_over
check "the first game's end opens the table" [ "$(count_shown ハイスコア)" = 1 ]
# The next game is started from the main window, the table still open.
focus "$wid"
xdotool key g
check "starting a game closes the table" eventually 5 sh -c "[ -z \"\$(xdotool search --all --onlyvisible --pid $app --name '^ハイスコア\$' 2>/dev/null)\" ]"
xdotool key s
eventually 5 title_is "Tumbix  "
play_to_game_over
sleep 1
check "two games to game over leave exactly one high-score window" [ "$(count_shown ハイスコア)" = 1 ]

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$work/app.log"; }
echo "escape e2e: $failures failure(s)"
[ "$failures" -eq 0 ]
