#!/usr/bin/env bash
# `tumbix --export-gif` as a player runs it from a terminal without a display: records made by
# real games become GIFs that ImageMagick reads, of the window's client size times the zoom,
# with more than one frame; an altered record gives status 1 and a malformed one 2, and
# neither leaves a file. Usage: export_gif_e2e.sh PATH/TO/tumbix RECORDS_FOLDER [SHOT_FOLDER]
set -uo pipefail

app_bin=${1:?usage: export_gif_e2e.sh PATH/TO/tumbix RECORDS_FOLDER [SHOT_FOLDER]}
records=${2:?usage: export_gif_e2e.sh PATH/TO/tumbix RECORDS_FOLDER [SHOT_FOLDER]}
shots=${3:-}
source "$(dirname "$0")/e2e_common.sh"
e2e_require identify convert

# No display of any kind, and a platform the export must not use.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

# export RECORD OUT [OPTIONS...]: runs the export, keeping its status and output.
export_gif() {
  local record=$1 out=$2; shift 2
  "$app_bin" --export-gif "$record" "$out" "$@" >"$work/out.log" 2>"$work/err.log"
  status=$?
}
frames() { identify "$1" 2>/dev/null | wc -l; }
geometry() { identify -format '%W x %H\n' "$1" 2>/dev/null | head -1; }

# The default 8 x 25 well: a client area of 221 x 404 at 1x.
for case in "release-1.24-a.tsim 1 221 x 404" "release-1.24-b.tsim 2 442 x 808"; do
  read -r name zoom size <<<"$case"
  out=$work/${name%.tsim}-$zoom.gif
  export_gif "$records/$name" "$out" --zoom "$zoom" --speed 2
  check "$name at ${zoom}x: exit 0" [ "$status" -eq 0 ]
  [ "$status" -eq 0 ] || cat "$work/err.log"
  check "$name at ${zoom}x: says what it wrote" grep -q "^tumbix: wrote $out: " "$work/out.log"
  n=$(frames "$out")
  check "$name at ${zoom}x: ImageMagick reads more than one frame ($n)" [ "${n:-0}" -gt 1 ]
  g=$(geometry "$out")
  check "$name at ${zoom}x: $size ($g)" [ "$g" = "$size" ]
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    # The last frame as a player sees it: every frame drawn over the ones before.
    convert "$out" -coalesce "$work/frame-%d.png" &&
      cp "$work/frame-$((n - 1)).png" "$shots/${name%.tsim}-${zoom}x-last.png"
  fi
done

# An altered record: one stated counter the game never reached.
sed 's/^#= counters 00101 /#= counters 00109 /' "$records/release-1.24-a.tsim" >"$work/altered.tsim"
check "the altered record states another end" grep -q "^#= counters 00109 " "$work/altered.tsim"
export_gif "$work/altered.tsim" "$work/altered.gif"
check "an altered record: exit 1" [ "$status" -eq 1 ]
check "an altered record: a clear line" grep -q "does not verify" "$work/err.log"
check "an altered record: no GIF" [ ! -e "$work/altered.gif" ]

printf 'size 8 25\njump\n' >"$work/malformed.tsim"
export_gif "$work/malformed.tsim" "$work/malformed.gif"
check "a malformed record: exit 2" [ "$status" -eq 2 ]
check "a malformed record: names the line" grep -q "line 2" "$work/err.log"
check "a malformed record: no GIF" [ ! -e "$work/malformed.gif" ]

export_gif "$records/release-1.24-a.tsim" "$work/z.gif" --zoom 9
check "a zoom out of range: exit 2" [ "$status" -eq 2 ]

[ "$failures" -eq 0 ]
