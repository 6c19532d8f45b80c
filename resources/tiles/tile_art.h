// Tile pictures as readable text: the palette legend and the parser of one 16 x 16 drawing.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tumbix {

inline constexpr int kTilePixels = 16;

struct Rgb {
    uint8_t red, green, blue;
};

// The standard 16-colour table of the 4-bit tiles, in index order.
inline constexpr std::array<Rgb, 16> kStandardPalette = {{
    {0x00, 0x00, 0x00},
    {0x80, 0x00, 0x00},
    {0x00, 0x80, 0x00},
    {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80},
    {0x80, 0x00, 0x80},
    {0x00, 0x80, 0x80},
    {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80},
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

// The table of the 1-bit tile: black, white.
inline constexpr std::array<Rgb, 2> kMonoPalette = {{{0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}}};

// One character per palette index, in index order: black, maroon, green, olive, navy,
// purple, teal, silver, grey (dark), red, lime, yellow, blue, fuchsia, aqua, white.
inline constexpr std::string_view kLegend = ".mgonptsdRLYBFAW";

// A drawing that cannot be made into a tile; the message names the line at fault.
class TileArtError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct TileArt {
    int bits = 4;  // 4: standard 16 colours; 1: black and white
    // Palette indexes, row by row from the top, left to right.
    std::array<uint8_t, kTilePixels * kTilePixels> pixels{};

    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y * kTilePixels + x)]; }
    size_t PaletteSize() const { return bits == 1 ? kMonoPalette.size() : kStandardPalette.size(); }
    Rgb Colour(uint8_t index) const {
        return bits == 1 ? kMonoPalette[index] : kStandardPalette[index];
    }
};

// Reads a drawing: lines starting with '#' are comments; then "bits 1" or "bits 4"; then
// sixteen rows of sixteen legend characters. A 1-bit drawing may use only '.' and 'W'.
// Throws TileArtError for anything else.
TileArt ParseTileArt(std::string_view text);

}  // namespace tumbix
