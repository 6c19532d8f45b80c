#!/usr/bin/env bash
# The language of the texts in the real program under Xvfb: English menus, settings dialog and
# high-score window when the desktop asks for English (LANGUAGE=en, or LANG=en_US.UTF-8);
# today's Japanese with LANG=C and with LANG=ja_JP.UTF-8 LANGUAGE=ja:en; the player's choice in
# 設定等 → 言語 applied at once, kept in [Setup], and stronger than the desktop's at the next
# start. Menus are compared as pictures of the menu bar, opened by their access keys.
# Usage: language_e2e.sh PATH/TO/tumbix SOURCE_FOLDER [SHOT_FOLDER]
set -uo pipefail

app_bin=${1:?usage: language_e2e.sh PATH/TO/tumbix SOURCE_FOLDER [SHOT_FOLDER]}
source_dir=$(realpath "${2:?usage: language_e2e.sh PATH/TO/tumbix SOURCE_FOLDER [SHOT_FOLDER]}")
shots=${3:+$(realpath -m "$3")}
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool xwininfo xclip import convert compare

source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit

mkdir -p "$work/home" "$work/config/Kelpor"
conf="$work/config/Kelpor/Tumbix.conf"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset XDG_SESSION_TYPE LC_ALL LC_MESSAGES LANGUAGE LANG

# start_app VAR=VALUE...: the program with the desktop's language variables given, from the
# source folder (where the help texts are).
start_app() {
  (cd "$source_dir" && exec env "$@" "$app_bin") >>"$work/app.log" 2>&1 &
  app=$!
  pids+=($app)
  wait_for_main
  timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  sleep 0.5
}
stop_app() {
  xdotool key alt+g
  sleep 0.4
  xdotool key x  # 終了(&X), E&xit
  eventually 10 sh -c "! kill -0 $app 2>/dev/null"
}
named() { xdotool search --onlyvisible --pid "$app" --name "^$1\$" 2>/dev/null | head -1; }
shown() { [ -n "$(named "$1")" ]; }
# The menu bar: the top rows of the main window.
menu_bar() {
  import -window "$wid" "$work/window.png" 2>/dev/null
  convert "$work/window.png" -crop "$(xdotool getwindowgeometry --shell "$wid" |
    sed -n 's/WIDTH=//p')x18+0+0" +repage "$1"
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }
# A picture of the window titled $1 as it is on the screen, saved in the shot folder as $2.
keep_shot() {
  local id geometry
  [ -n "$shots" ] || return 0
  id=$(named "$1")
  [ -n "$id" ] || return 0
  geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ {
    y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h "+" x "+" y }')
  mkdir -p "$shots"
  import -window root -crop "$geometry" +repage "$shots/$2" 2>/dev/null
}
# The settings dialog by the access keys of its menu and item (Alt+S, S), and the
# high-score window (Alt+G, H): both must come up with the given titles, and close by Escape.
dialogs_read() {  # dialogs_read SETTINGS_TITLE HIGH_SCORE_TITLE SHOT_NAME
  local ok=0
  xdotool key alt+s
  sleep 0.4
  xdotool key s
  eventually 10 shown "$1" || ok=1
  sleep 0.3
  keep_shot "$1" "settings-$3.png"
  xdotool key Escape
  eventually 10 sh -c "! xdotool search --onlyvisible --name '^$1\$' >/dev/null 2>&1"
  timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  sleep 0.3
  xdotool key alt+g
  sleep 0.4
  xdotool key h
  eventually 10 shown "$2" || ok=1
  sleep 0.3
  keep_shot "$2" "high-scores-$3.png"
  timeout 5 xdotool windowactivate --sync "$(named "$2")" >/dev/null 2>&1
  xdotool key Escape
  eventually 10 sh -c "! xdotool search --onlyvisible --name '^$2\$' >/dev/null 2>&1"
  timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  sleep 0.3
  return $ok
}

# --- The desktop's language ------------------------------------------------------------
# The locale decides which installed face draws the Japanese glyphs: LANGUAGE=ja:en is
# compared with LANG=ja_JP.UTF-8 alone, as today's program shows it with either.
declare -A desktops=(
  [c]="LANG=C"
  [ja_jp]="LANG=ja_JP.UTF-8"
  [ja]="LANG=ja_JP.UTF-8 LANGUAGE=ja:en"
  [en]="LANGUAGE=en"
  [en_us]="LANG=en_US.UTF-8"
)
for name in c ja_jp ja en en_us; do
  # shellcheck disable=SC2086  # the variables are words of their own
  start_app ${desktops[$name]}
  menu_bar "$work/bar-$name.png"
  case $name in
    c | ja_jp | ja) check "${desktops[$name]}: the Japanese dialog and window" dialogs_read 各種設定 ハイスコア "$name" ;;
    *) check "${desktops[$name]}: the English dialog and window" dialogs_read Settings "High Scores" "$name" ;;
  esac
  if [ "$name" = en ]; then
    xdotool key F1
    check "LANGUAGE=en: F1 opens the help window, titled in English" \
      eventually 10 shown "Tumbix Help"
    if [ -n "$(named "Tumbix Help")" ]; then
      sleep 0.5  # mapped, and ready for the keys
      # The text shown, as a reader copies it out: the English help text of the current folder.
      # Each try gives the text the focus again (the window manager may have kept it on the main
      # window, or handed it back there), and a slow build (the sanitizers') may take its time.
      copied_is_english_help() {
        local help
        help=$(named "Tumbix Help")
        [ -n "$help" ] || return 1
        timeout 5 xdotool windowactivate --sync "$help" >/dev/null 2>&1
        xdotool mousemove --window "$help" 100 100 click 1
        sleep 0.3
        xdotool key --delay 50 ctrl+a ctrl+c
        sleep 0.3
        [ "$(xclip -o -selection clipboard 2>/dev/null | tee "$work/copied.txt")" = \
          "$(cat "$source_dir/Tumbix.en.txt")" ]
      }
      # What was copied last, should it never be the help text.
      shows_english_help() {
        eventually 20 copied_is_english_help && return 0
        echo "--- the window with the focus: $(xdotool getwindowfocus getwindowname 2>&1)"
        echo "--- copied ($(wc -c <"$work/copied.txt") bytes), against Tumbix.en.txt:"
        diff "$work/copied.txt" "$source_dir/Tumbix.en.txt" | head -20
        return 1
      }
      check "LANGUAGE=en: the help window shows Tumbix.en.txt" shows_english_help
      xdotool key Escape
      eventually 5 sh -c "! xdotool search --onlyvisible --name '^Tumbix Help\$' >/dev/null 2>&1"
      timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1
    fi
  fi
  stop_app
done
check "LANG=ja_JP.UTF-8 LANGUAGE=ja:en: the menus are as with LANG=ja_JP.UTF-8" \
  same_picture "$work/bar-ja_jp.png" "$work/bar-ja.png"
check "LANGUAGE=en: the menus are not the Japanese ones" \
  eval '! same_picture "$work/bar-c.png" "$work/bar-en.png"'
check "LANG=en_US.UTF-8: the menus are as with LANGUAGE=en" \
  same_picture "$work/bar-en.png" "$work/bar-en_us.png"

# --- The player's choice -------------------------------------------------------------------
# 設定等(&S) → 言語(&L) → &English on a Japanese desktop: at once, then kept.
start_app LANG=C
xdotool key alt+s
sleep 0.4
xdotool key l
sleep 0.4
xdotool key e
sleep 1
menu_bar "$work/bar-chosen.png"
check "English chosen: the menus change at once" same_picture "$work/bar-en.png" "$work/bar-chosen.png"
check "English chosen: the dialog and window at once" dialogs_read Settings "High Scores" chosen
stop_app
check "the choice is stored as Setup/Language" grep -q '^Language=en$' "$conf"
start_app LANG=C
menu_bar "$work/bar-restart.png"
check "after a restart on a Japanese desktop: still English" \
  same_picture "$work/bar-en.png" "$work/bar-restart.png"
# &Settings → &Language → 日本語(&J) on an English desktop.
xdotool key alt+s
sleep 0.4
xdotool key l
sleep 0.4
xdotool key j
sleep 1
menu_bar "$work/bar-back.png"
check "Japanese chosen: the menus are today's at once" same_picture "$work/bar-c.png" "$work/bar-back.png"
stop_app
start_app LANGUAGE=en LANG=en_US.UTF-8
menu_bar "$work/bar-stored-ja.png"
check "Japanese stored, an English desktop: Japanese" \
  same_picture "$work/bar-c.png" "$work/bar-stored-ja.png"
check "Japanese stored, an English desktop: the Japanese dialog and window" \
  dialogs_read 各種設定 ハイスコア stored-ja
stop_app

if [ "$failures" -gt 0 ]; then
  echo "--- program output ---"
  cat "$work/app.log"
  exit 1
fi
