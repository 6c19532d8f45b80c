#!/usr/bin/env bash
# The player's own keys in the real program under Xvfb, set in [Bindings]: Q pauses a running
# game and P no longer does; A moves the piece left and the arrow that did no longer does;
# Return drops; the game's record tells the bindings, holds what the bound keys did, and
# verifies.
# Usage: bindings_e2e.sh PATH/TO/tumbix PATH/TO/tumbix-sim
set -uo pipefail

app_bin=${1:?usage: bindings_e2e.sh PATH/TO/tumbix PATH/TO/tumbix-sim}
sim_bin=${2:?usage: bindings_e2e.sh PATH/TO/tumbix PATH/TO/tumbix-sim}
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit

mkdir -p "$work/home" "$work/config/Kelpor" "$work/data"
cat >"$work/config/Kelpor/Tumbix.conf" <<'CONF'
[Setup]
Zoom=1
[Bindings]
Pause=Q
Left=A
Drop=Return
CONF
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset XDG_SESSION_TYPE
games="$work/data/Kelpor/Tumbix/games"

"$app_bin" >>"$work/app.log" 2>&1 &
app=$!
pids+=($app)
wait_for_main
timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1
sleep 0.5
title_is() { [ "$(title)" = "$1" ]; }
stays_title() { sleep 0.6; title_is "$1"; }

xdotool key g
check "G starts the game" eventually 5 title_is "Tumbix  -Play-"
xdotool key p
check "P no longer pauses" stays_title "Tumbix  -Play-"
xdotool key q
check "Q pauses" eventually 5 title_is "Tumbix  -Pause-"
xdotool key g
check "G resumes" eventually 5 title_is "Tumbix  -Play-"
xdotool key a
sleep 0.2
xdotool key Left  # taken from the move by the binding: nothing
sleep 0.2
xdotool key Return
sleep 0.5
xdotool key s
check "S stops the game" eventually 5 title_is "Tumbix  "
xdotool key alt+g
sleep 0.4
xdotool key x  # 終了(&X)
eventually 10 sh -c "! kill -0 $app 2>/dev/null"

record=$(ls "$games" 2>/dev/null | head -1)
check "the game is recorded" [ -n "$record" ]
record="$games/$record"
check "the record tells the bindings" grep -qx '#@ bindings Left=A Drop=Return Pause=Q' "$record"
check "the record verifies" "$sim_bin" --verify "$record"
check "P left nothing in the record, Q a pause" \
  sh -c "[ \$(grep -c '^pause' '$record') = 1 ] && ! grep -q '^key 80' '$record'"
check "the arrow left nothing in the record" eval '! grep -q "^key 37" "$record"'
check "Return dropped the piece" grep -q '^bound 1 ' "$record"

# Where the piece stood just before and just after A, as the record replays it: the record
# holds the program's game exactly (it verifies), so this is where the program's piece stood.
piece_x_before_line() {  # piece_x_before_line N: the piece's column once lines before N ran
  { head -n "$(($1 - 1))" "$record"; echo dump; } | "$sim_bin" | awk '$1 == "piece" { x = $2 } END { print x }'
}
a_line=$(grep -n '^bound 5 ' "$record" | head -1 | cut -d: -f1)
check "A reached the game as a move to the left" [ -n "$a_line" ]
if [ -n "$a_line" ]; then
  before=$(piece_x_before_line "$a_line")
  after=$(piece_x_before_line "$((a_line + 1))")
  check "A moved the piece one column left ($before -> $after)" [ "$after" = "$((before - 1))" ]
fi

[ "$failures" -eq 0 ] || { echo "--- program output ---"; cat "$work/app.log"; }
exit $((failures > 0))
