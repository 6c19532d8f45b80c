#!/usr/bin/env bash
# The real program under Xvfb while a landing waits: with a 30-second erase and blast sound of
# the player's own, a landing that erases or blasts holds its step for 30 seconds. Meanwhile the
# window must repaint what it showed when it is uncovered again, and a close request must end
# the program at once, as Exit does, with the window position written.
# Usage: step_e2e.sh PATH/TO/tumbix [WORK_FOLDER]
set -uo pipefail

app_bin=${1:?usage: step_e2e.sh PATH/TO/tumbix [WORK_FOLDER]}
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool xprop import convert python3

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit

# --- A 30-second sound that is easy to recognise on the device: a square wave of exactly
# +-12345 at the device's own rate, so it reaches the device unconverted. ---
python3 - "$work/long.wav" <<'EOF'
import struct, sys
rate, seconds = 44100, 30
samples = b"".join(struct.pack("<h", 12345 if (i // 44) % 2 == 0 else -12345)
                   for i in range(rate * seconds))
header = b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVEfmt " + struct.pack(
    "<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) + b"data" + struct.pack("<I", len(samples))
open(sys.argv[1], "wb").write(header + samples)
EOF

# --- One column, 21 rows, frequent bombs: erasures and blasts come soon. ---
mkdir -p "$work/home" "$work/config/Kelpor"
cat >"$work/config/Kelpor/Tumbix.conf" <<EOF
[Setup]
SizeX=1
SizeY=21
Wait=500
Zoom=1

[Game]
Bomb=1
Level=10

[Sound]
Enabeled=1
ERASE=$work/long.wav
BOM=$work/long.wav
EOF
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/device.raw"
unset XDG_SESSION_TYPE
"$app_bin" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

wait_for_main
xdotool windowactivate --sync "$wid" >/dev/null 2>&1
sleep 1  # the sound device opens once the first frame is up

# Whether the device is playing the long sound now: its square wave in the last samples.
long_sound_playing() {
  python3 - "$work/device.raw" <<'EOF'
import sys
try:
    data = open(sys.argv[1], "rb").read()[-44100:]
except OSError:
    sys.exit(1)
values = [int.from_bytes(data[i:i + 2], "little", signed=True) for i in range(0, len(data) - 1, 2)]
sys.exit(0 if sum(1 for v in values if abs(v) == 12345) > 2000 else 1)
EOF
}

# Plays games, dropping piece after piece, until a landing erases or blasts and so waits for
# the long sound; a game that ends first is closed (Return) and started again.
waiting=0
for _ in $(seq 60); do
  case "$(xdotool getwindowname "$wid")" in
    "Tumbix  ") xdotool key Return; sleep 0.2; xdotool windowactivate --sync "$wid" >/dev/null 2>&1; xdotool key g ;;
    *) xdotool key space ;;
  esac
  sleep 0.4
  if long_sound_playing; then waiting=1; break; fi
done
check "a landing waits for its 30-second sound" [ "$waiting" = 1 ]
[ "$waiting" = 1 ] || { cat "$work/app.log"; exit 1; }

# --- The window answers while the step waits: uncovered again, it shows what it showed. ---
shot() {  # the window's pixels, as a checksum and its mean brightness (0 to 1)
  import -window "$wid" "$work/shot.png" 2>/dev/null || return 1
  echo "$(convert "$work/shot.png" rgb:- | md5sum | cut -c1-12)" \
    "$(convert "$work/shot.png" -colorspace gray -format '%[fx:mean]' info:)"
}
before=$(shot)
xdotool windowminimize --sync "$wid" >/dev/null 2>&1
sleep 0.5
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || xdotool windowmap --sync "$wid"
sleep 0.5
after=$(shot)
echo "window while the step waits (checksum, brightness): before $before, after $after"
shows_something() { awk -v b="${before#* }" 'BEGIN { exit !(b > 0.1) }'; }
check "the window shows its menu, well and counters while the step waits" shows_something
check "uncovered during the wait, the window repaints exactly what it showed" \
  [ "${before% *}" = "${after% *}" ]
check "the step still waits after the repaint" long_sound_playing
alive() { kill -0 "$app" 2>/dev/null; }
check "the program is still running" alive

# --- A close request is answered at once and closes as Exit does. ---
closed_at=$SECONDS
xdotool key --window "$wid" alt+F4
exited() { ! kill -0 "$app" 2>/dev/null; }
check "the program ends long before the sound would" eventually 10 exited
echo "closed after about $((SECONDS - closed_at)) s of a 30 s wait"
stored() { grep -q '^Top=' "$work/config/Kelpor/Tumbix.conf" && grep -q '^Left=' "$work/config/Kelpor/Tumbix.conf"; }
check "the window position is written at close" stored

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$work/app.log"; }
echo "step e2e: $failures failure(s)"
[ "$failures" -eq 0 ]
