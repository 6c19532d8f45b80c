// Writing tile drawings as device-independent bitmaps, byte by byte, little-endian.
#include "resources/tiles/tile_bmp.h"

namespace tumbix {

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

uint32_t RowBytes(int bits) {
    const uint32_t used = (static_cast<uint32_t>(kTilePixels * bits) + 7) / 8;
    return (used + 3) / 4 * 4;
}

// Pixels packed from the most significant bit, the leftmost pixel first.
void PutRow(std::vector<uint8_t>& out, const TileArt& art, int y) {
    std::vector<uint8_t> row(RowBytes(art.bits), 0);
    for (int x = 0; x < kTilePixels; ++x) {
        const int bit = x * art.bits;
        const int shift = 8 - art.bits - bit % 8;
        row[static_cast<size_t>(bit / 8)] |= static_cast<uint8_t>(art.At(x, y) << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const TileArt& art) {
    const uint32_t tableBytes = static_cast<uint32_t>(art.PaletteSize()) * 4;
    const uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize + tableBytes;
    const uint32_t imageBytes = RowBytes(art.bits) * kTilePixels;
    std::vector<uint8_t> out;
    out.reserve(dataOffset + imageBytes);
    // File header: "BM", file size, two reserved words, offset of the pixels.
    out.push_back('B');
    out.push_back('M');
    Put32(out, dataOffset + imageBytes);
    Put32(out, 0);
    Put32(out, dataOffset);
    // Info header: a positive height means rows are stored from the bottom up.
    Put32(out, kInfoHeaderSize);
    Put32(out, kTilePixels);
    Put32(out, kTilePixels);
    Put16(out, 1);  // planes
    Put16(out, static_cast<uint32_t>(art.bits));
    Put32(out, 0);  // BI_RGB: uncompressed
    Put32(out, imageBytes);
    Put32(out, 0);  // horizontal resolution: unspecified
    Put32(out, 0);  // vertical resolution: unspecified
    Put32(out, 0);  // colours used: 0 means the full table of 2^bits entries
    Put32(out, 0);  // important colours: all
    for (size_t i = 0; i < art.PaletteSize(); ++i) {
        const Rgb c = art.Colour(static_cast<uint8_t>(i));
        out.insert(out.end(), {c.blue, c.green, c.red, 0});
    }
    for (int y = kTilePixels - 1; y >= 0; --y) {
        PutRow(out, art, y);
    }
    return out;
}

}  // namespace tumbix
