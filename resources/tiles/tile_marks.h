// The symbol layer: a small mark of its own on each of the seven colours, in a darker tone of
// the tile under it, so that the colours can be told apart by shape alone.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "resources/tiles/tile_art.h"

namespace tumbix {

inline constexpr int kMarkSize = 5;

// The marks of colours 1 to 7, as 5 x 5 drawings ('#' marked). Chosen so that any two differ
// in at least 11 of their 25 pixels: ring, X, bar, upright bar, triangle, stripes across,
// stripes down.
inline constexpr std::array<std::array<std::string_view, kMarkSize>, 7> kMarks = {{
    {".###.", "#...#", "#...#", "#...#", ".###."},
    {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"},
    {".....", "#####", "#####", ".....", "....."},
    {".##..", ".##..", ".##..", ".##..", ".##.."},
    {"..#..", ".#.#.", "#...#", "#####", "....."},
    {"#####", ".....", "#####", ".....", "#####"},
    {"#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#"},
}};

// The darker tone of a colour of the standard table: red to maroon, lime to green, white to
// silver and so on; the dark colours go to black, and black stays black.
uint8_t DarkerTone(uint8_t paletteIndex);

// Where the mark of a tile sits: the top-left pixel of its 5 x 5 square, chosen per drawing so
// that it lies on the body of the fruit or the face of the block.
struct MarkPlace {
    int x = 0;
    int y = 0;
};

// The place of the mark on the tile of that resource name ("APG", "RED", ...); false for the
// tiles that carry none (the empty cell, the bomb) and for unknown names.
bool MarkPlaceOf(std::string_view tileName, MarkPlace& place);

// Draws the mark of colour (1 to 7) into a 4-bit tile: every marked pixel takes the darker tone
// of the pixel under it. Does nothing for a tile without a place or a colour outside 1 to 7.
void AddMark(TileArt& art, std::string_view tileName, int colour);

}  // namespace tumbix
