// Encoding a tile drawing as a .bmp file: file header, 40-byte info header, colour table, rows.
#pragma once

#include <cstdint>
#include <vector>

#include "resources/tiles/tile_art.h"

namespace tumbix {

// The bytes of an uncompressed (BI_RGB) bitmap file with the drawing's bit depth and its full
// colour table; pixel rows from the bottom up, each padded to a multiple of 4 bytes.
std::vector<uint8_t> EncodeBmp(const TileArt& art);

}  // namespace tumbix
