#!/usr/bin/env bash
# The settings dialog in the real program under Xvfb and openbox, driven by real X key events:
# open it from the menu, widen the well by two columns, press OK, and see the window grow and
# the new width in the configuration file. With a second argument, screenshots of the five
# pages are written there as settings-1.png ... settings-5.png.
# Usage: settings_dialog_e2e.sh PATH/TO/tumbix [SHOT_FOLDER]
set -euo pipefail

app=$(realpath "$1")
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool import
shots=${2:+$(realpath -m "$2")}

fail() {
  echo "settings_dialog_e2e: FAIL: $*" >&2
  exit 1
}

# Waits up to 30 s for a window whose whole title is $1; prints its id. Polled rather than
# --sync: a window that goes away during a search (a closing menu) stops xdotool with an error.
window_named() {
  local id=""
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window titled '$1'"
  echo "$id"
}

size_of() {
  xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p'
}

# A display of our own, with a window manager.
source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit

# Never the user's configuration: the store lives under a temporary XDG_CONFIG_HOME. At 1x,
# whose column width the check of the new well size counts in.
mkdir -p "$work/config/Kelpor"
printf '[Setup]\nZoom=1\n' >"$work/config/Kelpor/Tumbix.conf"
XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
  "$app" >"$work/app.log" 2>&1 &
pids+=($!)

main=$(window_named "Tumbix  ")
xdotool windowactivate --sync "$main"
sleep 0.5
before=$(size_of "$main")

# The menu "設定等(&S)" and its item "設定(&S)..." by their mnemonics.
xdotool key alt+s
sleep 0.5
xdotool key s
dialog=$(window_named "各種設定")
sleep 0.5

# The page tabs have the focus: the arrow keys walk through the pages.
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  for page in 1 2 3 4 5; do
    import -window "$dialog" "$shots/settings-$page.png"
    xdotool key Right
    sleep 0.3
  done
  xdotool key Left Left Left Left
  sleep 0.3
fi

# Page "拡張": Tab to the height, Tab to the width, two steps up, Enter for OK.
xdotool key Right
sleep 0.3
xdotool key Tab Tab Up Up Return

for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^各種設定$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^各種設定$' >/dev/null 2>&1 && fail "dialog still open"

# The board reset after the dialog fits the window to ten columns: 2 x 16 pixels wider.
after=$before
for _ in $(seq 100); do
  after=$(size_of "$main")
  [ "$after" != "$before" ] && break
  sleep 0.1
done
expected_width=$((${before%x*} + 32))
[ "${after%x*}" = "$expected_width" ] ||
  fail "window $before -> $after, expected width $expected_width"
[ "${after#*x}" = "${before#*x}" ] || fail "height changed: $before -> $after"

conf="$work/config/Kelpor/Tumbix.conf"
[ -f "$conf" ] || fail "no configuration file written"
awk '/^\[/{s=$0} s=="[Setup]" && $0=="SizeX=10"{found=1} END{exit !found}' "$conf" ||
  fail "SizeX=10 not stored under [Setup]: $(cat "$conf")"

echo "settings_dialog_e2e: window $before -> $after, SizeX=10 stored"
