#!/usr/bin/env bash
# Composes the generated tiles at 1x and 3x side by side, and mock wells, into one PNG to look at.
#
# Usage: compare_tiles.sh BMP_DIR OUTPUT.png   (BMP_DIR: build/resources/tiles/bmp)
#
# Rows, each at 1x on the left and 3x (nearest neighbour) on the right, on a grey backdrop:
#   1. the fruit design in table order: APG APY CHE GRG GRR STR SUI BOU;
#   2. the blocks design: RED YELLOW GREEN BLUE GRAY PINK RBLUE BOU;
#   3. a mock well of mixed fruit as in play (black between tiles, no outline);
#   4. the same well in the blocks design.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BMP_DIR OUTPUT.png" >&2
  exit 2
fi
dir=$1
if ! command -v convert >/dev/null; then
  echo "$0: needs ImageMagick's convert (scripts/install-deps installs it)" >&2
  exit 1
fi
out=$2
fruit=(BLABL APG APY CHE GRG GRR STR SUI BOU)
blocks=(BLABL RED YELLOW GREEN BLUE GRAY PINK RBLUE BOU)

for name in "${fruit[@]}" "${blocks[@]}"; do
  if [ ! -f "$dir/$name.bmp" ]; then
    echo "$0: $dir/$name.bmp is missing (build the tumbix_tile_bitmaps target)" >&2
    exit 1
  fi
done

# Tile indices of a well 8 wide: 0 empty, 1 to 7 the colours, 8 the bomb. Every kind sits next
# to every other kind somewhere, and to itself across and down, as pieces land in play.
well=(
  00000000
  00030000
  00050000
  00060000
  00000000
  30000008
  35600758
  56376124
  62485371
  14723566
  77351284
  23668135
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# strip DESIGN INDICES OUT: one row of tiles, edge to edge.
strip() {
  local -n names=$1
  local args=() i
  for ((i = 0; i < ${#2}; i++)); do
    args+=("$dir/${names[${2:i:1}]}.bmp")
  done
  convert "${args[@]}" +append -type TrueColor "$3"
}

# mock DESIGN OUT: the well, row by row.
mock() {
  local rows=() r=0
  for line in "${well[@]}"; do
    strip "$1" "$line" "$work/row$r.png"
    rows+=("$work/row$r.png")
    r=$((r + 1))
  done
  convert "${rows[@]}" -append "$2"
}

strip fruit 12345678 "$work/fruit.png"
strip blocks 12345678 "$work/blocks.png"
mock fruit "$work/well_fruit.png"
mock blocks "$work/well_blocks.png"

# pair IN OUT: the picture at 1x and at 3x, top-aligned, with a gap between.
pair() {
  convert -background '#404040' -gravity north \
    \( "$1" -bordercolor '#404040' -border 8 \) \
    \( "$1" -scale 300% -bordercolor '#404040' -border 8 \) +append "$2"
}

for part in fruit blocks well_fruit well_blocks; do
  pair "$work/$part.png" "$work/pair_$part.png"
done
convert -background '#404040' -gravity west \
  "$work/pair_fruit.png" "$work/pair_blocks.png" "$work/pair_well_fruit.png" \
  "$work/pair_well_blocks.png" -append -type TrueColor "$out"
