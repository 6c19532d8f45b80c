#!/usr/bin/env bash
# The installed game. Installs the build into a temporary folder with DESTDIR and checks what
# a desktop needs (desktop entry, metainfo, icons, manual pages); then runs the installed
# program under Xvfb and openbox from a folder without Tumbix.txt, where F1 shows the
# installed help text in the help window, and the settings dialog's Help and sound-file
# chooser work beside the dialog, in Japanese. Last, the build's own program started in the
# source folder shows the source tree's help text.
# Usage: install_e2e.sh BUILD_DIR SOURCE_DIR [SHOT_FOLDER]
set -uo pipefail

build=$(realpath "${1:?usage: install_e2e.sh BUILD_DIR SOURCE_DIR [SHOT_FOLDER]}")
src=$(realpath "${2:?usage: install_e2e.sh BUILD_DIR SOURCE_DIR [SHOT_FOLDER]}")
shots=${3:+$(realpath -m "$3")}
source "$(dirname "$0")/e2e_common.sh"
e2e_require xdotool xprop xclip import identify desktop-file-validate appstreamcli man \
  update-mime-database update-desktop-database xdg-mime gio
same_text() {  # same_text FILE TEXT: equal but for line breaks at the end
  [ "$(cat "$1")" = "$2" ]
}

# --- Install into a temporary root, as a package build would --------------------------
stage=$work/stage
if ! DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  echo "FAIL: cmake --install"; cat "$work/install.log"; exit 1
fi
games=$stage/usr/games
share=$stage/usr/share
entry=$(ls "$share"/applications/*.desktop 2>/dev/null | head -n 1)
id=$(basename "$entry" .desktop)
echo "installed into $stage, application id '$id'"

check "the help text is in the games data folder" cmp -s "$src/Tumbix.txt" "$share/games/tumbix/Tumbix.txt"
check "the English help text is beside it" cmp -s "$src/Tumbix.en.txt" "$share/games/tumbix/Tumbix.en.txt"
for language in ja en; do
  check "the $language catalogue is in the data folder's translations" \
    [ -f "$share/games/tumbix/translations/tumbix_$language.qm" ]
done
check "the desktop entry validates" desktop-file-validate "$entry"
check "the desktop entry starts tumbix with the file opened" grep -qx 'Exec=tumbix %f' "$entry"
check "the desktop entry opens game records" grep -qx 'MimeType=application/x-tumbix-record;' "$entry"
# The desktop's view of a record once the package's triggers have run: the MIME database and
# the desktop entries' cache built in the staged share folder, which XDG_DATA_DIRS names first.
# xdg-mime asks GLib (gio) on a GNOME desktop; on an unknown one it would ask file(1), which
# knows no shared MIME database.
mime_env=(env XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$work/nohome" XDG_CONFIG_HOME="$work/nohome"
  XDG_DATA_DIRS="$share:/usr/share")
check "the MIME type's file validates and builds the database" update-mime-database "$share/mime"
check "the desktop entries' cache builds" update-desktop-database "$share/applications"
printf 'size 1 21\n' >"$work/x.tsim"
filetype=$("${mime_env[@]}" xdg-mime query filetype "$work/x.tsim" 2>&1)
check "xdg-mime names a .tsim application/x-tumbix-record ($filetype)" \
  [ "$filetype" = application/x-tumbix-record ]
default=$("${mime_env[@]}" xdg-mime query default application/x-tumbix-record 2>&1)
check "xdg-mime opens application/x-tumbix-record with the desktop entry ($default)" \
  [ "$default" = "$id.desktop" ]
check "the desktop entry names the icon" grep -qx "Icon=$id" "$entry"
check "the metainfo validates" appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
check "the metainfo launches the desktop entry" grep -q ">$id.desktop<" "$share/metainfo/$id.metainfo.xml"
for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
  check "the ${size} px icon is ${size}x${size}" [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ]
done
check "the scalable icon is an SVG" grep -q '<svg ' "$share/icons/hicolor/scalable/apps/$id.svg"
for page in tumbix tumbix-sim; do
  rendered=$(MANPATH=$share/man MANWIDTH=80 man 6 "$page" 2>"$work/man.err")
  check "man 6 $page shows the page" grep -Eq "^ *$page +- " <<<"$rendered"
  check "man 6 $page renders without warnings" \
    sh -c "MANPATH='$share/man' man --warnings 6 '$page' 2>&1 >/dev/null | (! grep .)"
done
check "tumbix --version names the version" grep -Eqx 'tumbix [0-9]+(\.[0-9]+)+' <<<"$("$games/tumbix" --version)"
check "tumbix-sim replays a script" sh -c "printf 'start\ndump\n' | '$games/tumbix-sim' | grep -qx end"
nodisplay=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
  "$games/tumbix" 2>&1 >/dev/null)
status=$?
check "without a display tumbix ends with status 1" [ "$status" -eq 1 ]
check "without a display tumbix says so" grep -q 'Cannot open a display' <<<"$nodisplay"

# --- The installed program under X, from a home folder without Tumbix.txt --------------
source "$(dirname "$0")/xvfb_session.sh"
xvfb_session_start || exit
mkdir -p "$work/home" "$work/config"
export HOME=$work/home XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset XDG_SESSION_TYPE

help_title='Tumbix ヘルプ'
start_in() {  # start_in FOLDER PROGRAM [ARGUMENT...]: sets app and wid (the main window)
  (cd "$1" && exec "${@:2}") >"$work/app.log" 2>&1 &
  app=$!
  pids+=("$app")
  wait_for_main
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  sleep 0.3
}
find_help() { help=$(xdotool search --all --onlyvisible --pid "$app" --name "^$help_title\$" 2>/dev/null | head -n 1); [ -n "$help" ]; }
no_help() { ! find_help; }
# The text the help window shows, as the reader would copy it out: select all, copy.
shown_text() {
  xdotool windowactivate --sync "$help" >/dev/null 2>&1
  xdotool key --delay 50 ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null
}
not_minimised() { ! xprop -id "$wid" _NET_WM_STATE WM_STATE | grep -Eq '_NET_WM_STATE_HIDDEN|Iconic'; }
quit_app() {
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  xdotool key alt+g; sleep 0.5; xdotool key x
  eventually 10 sh -c "! kill -0 $app 2>/dev/null" || kill "$app" 2>/dev/null
}

start_in "$work/home" "$games/tumbix"
check "the installed program starts from a folder without Tumbix.txt" [ ! -e "$work/home/Tumbix.txt" ]
check "the window belongs to the desktop entry (WM_CLASS)" \
  sh -c "xprop -id $wid WM_CLASS | grep -q '\"$(sed -n 's/^StartupWMClass=//p' "$entry")\"'"
xdotool key F1
if eventually 10 find_help; then
  echo "PASS: F1 opens the window '$help_title'"
  [ -n "$shots" ] && mkdir -p "$shots" && import -window "$help" "$shots/help.png" && echo "saved $shots/help.png"
  check "the help window shows the installed help text" same_text "$share/games/tumbix/Tumbix.txt" "$(shown_text)"
  xdotool key F1
  sleep 0.5
  check "a second F1 opens no second help window" [ "$(xdotool search --all --onlyvisible --pid "$app" --name "^$help_title\$" | wc -l)" -eq 1 ]
  xdotool windowactivate --sync "$help" >/dev/null 2>&1
  xdotool key Escape
  check "Escape closes the help window" eventually 5 no_help
  check "Escape in the help window does not minimise the main window" not_minimised
else
  echo "FAIL: F1 opened no help window"; failures=$((failures + 1))
fi

# The settings dialog: its Help and its sound-file chooser, with the dialog still open.
xdotool windowactivate --sync "$wid" >/dev/null 2>&1
xdotool key alt+s; sleep 0.5; xdotool key s
find_dialog() { dialog=$(xdotool search --onlyvisible --name '^各種設定$' 2>/dev/null | head -n 1); [ -n "$dialog" ]; }
if eventually 10 find_dialog; then
  xdotool windowactivate --sync "$dialog" >/dev/null 2>&1
  sleep 0.3
  # The Help button sits at 288,232 (81 x 33) in the dialog.
  xdotool mousemove --window "$dialog" 328 248 click 1
  if eventually 10 find_help; then
    echo "PASS: the settings dialog's Help opens the help window"
    check "beside the dialog, the help window shows the installed text" same_text "$share/games/tumbix/Tumbix.txt" "$(shown_text)"
    xdotool windowactivate --sync "$help" >/dev/null 2>&1
    xdotool key Escape
    check "beside the dialog, Escape closes the help window" eventually 5 no_help
    check "the dialog stays open" find_dialog
  else
    echo "FAIL: the settings dialog's Help opened no help window"; failures=$((failures + 1))
  fi
  # A click on the tab "サウンド", then on the first sound-file field of that page.
  xdotool windowactivate --sync "$dialog" >/dev/null 2>&1
  xdotool mousemove --window "$dialog" 128 21 click 1
  sleep 0.3
  [ -n "$shots" ] && import -window "$dialog" "$shots/sound-page.png"
  xdotool mousemove --window "$dialog" 178 88 click 1
  find_chooser() { chooser=$(xdotool search --all --onlyvisible --pid "$app" --name '^開く$' 2>/dev/null | head -n 1); [ -n "$chooser" ]; }
  if eventually 10 find_chooser; then
    echo "PASS: the sound-file chooser is titled '開く' (Qt's Japanese texts are loaded)"
    [ -n "$shots" ] && import -window "$chooser" "$shots/sound-file-chooser.png" && echo "saved $shots/sound-file-chooser.png"
    xdotool windowactivate --sync "$chooser" >/dev/null 2>&1
    xdotool key Escape
    eventually 5 sh -c "! xdotool search --onlyvisible --name '^開く\$' >/dev/null"
  else
    echo "FAIL: no sound-file chooser titled '開く'"; failures=$((failures + 1))
  fi
  xdotool windowactivate --sync "$dialog" >/dev/null 2>&1
  xdotool key Escape
  eventually 5 sh -c "! xdotool search --onlyvisible --name '^各種設定\$' >/dev/null"
else
  echo "FAIL: no settings dialog"; failures=$((failures + 1))
fi
quit_app

# A record as a file manager hands it over through the desktop entry (Exec=tumbix %f): the
# window replays it.
record=$src/tests/sim/records/release-1.24-a.tsim
start_in "$work/home" $(sed -n 's/^Exec=//p' "$entry" | sed "s|^tumbix|$games/tumbix|; s|%f|$record|")
replaying() { [ "$(xdotool getwindowname "$wid" 2>/dev/null)" = 'Tumbix  -Replay-' ]; }
check "the desktop entry's command replays the record it is given" eventually 10 replaying
quit_app

# --- The build's own program in the source folder: the tree's help text -----------------
start_in "$src" "$build/app/tumbix"
xdotool key F1
if eventually 10 find_help; then
  check "from the source folder, F1 shows the tree's Tumbix.txt" same_text "$src/Tumbix.txt" "$(shown_text)"
else
  echo "FAIL: F1 in the source folder opened no help window"; failures=$((failures + 1))
fi
quit_app

echo "install_e2e: $failures failure(s)"
[ "$failures" -eq 0 ]
