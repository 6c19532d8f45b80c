// The generated tile .bmp files: headers and colour tables byte for byte, pixels as drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/tiles/tile_art.h"

namespace tumbix {
namespace {

// Each name has a .bmp under TUMBIX_TILE_DIR and a .txt drawing under TUMBIX_TILE_ART_DIR; only
// BLABL is a 1-bit tile (see the bits choice below).
const char* const kNames[] = {"BLABL", "BOU", "APG",    "APY",   "CHE",  "GRG",  "GRR",  "STR",
                              "SUI",   "RED", "YELLOW", "GREEN", "BLUE", "GRAY", "PINK", "RBLUE"};

// Reads the whole file. A file that cannot be opened gives an empty vector, which the size checks
// then catch.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opened in binary so \r\n endings reach the parser unchanged; the parser accepts them.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The expected start of a 16 x 16 BI_RGB file, written out independently of the encoder.
std::vector<uint8_t> ExpectedHeaders(int bits) {
    // Little-endian fields: file size at byte 2 (126 or 246, one byte is enough), data offset at
    // byte 10, info header size 40, width and height 16, one plane, bits per pixel, compression 0,
    // image size 64 or 128. The resolution and colour-count fields are zero. A positive height
    // means rows are stored bottom-up.
    const bool mono = bits == 1;
    std::vector<uint8_t> h = {
        'B',
        'M',
        static_cast<uint8_t>(mono ? 126 : 246),
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        static_cast<uint8_t>(mono ? 62 : 118),
        0,
        0,
        0,  // data offset
        40,
        0,
        0,
        0,
        16,
        0,
        0,
        0,
        16,
        0,
        0,
        0,
        1,
        0,
        static_cast<uint8_t>(bits),
        0,
        0,
        0,
        0,
        0,  // BI_RGB
        static_cast<uint8_t>(mono ? 64 : 128),
        0,
        0,
        0,  // image bytes
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
    };
    // The 1-bit table holds black at index 0 and white at index 1, each stored as blue, green,
    // red, reserved.
    const std::vector<uint8_t> monoTable = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
    // Blue, green, red, reserved: black, maroon, green, olive, navy, purple, teal, silver,
    // grey, red, lime, yellow, blue, fuchsia, aqua, white.
    const std::vector<uint8_t> standardTable = {
        0x00, 0x00, 0x00, 0, 0x00, 0x00, 0x80, 0, 0x00, 0x80, 0x00, 0, 0x00, 0x80, 0x80, 0,
        0x80, 0x00, 0x00, 0, 0x80, 0x00, 0x80, 0, 0x80, 0x80, 0x00, 0, 0xC0, 0xC0, 0xC0, 0,
        0x80, 0x80, 0x80, 0, 0x00, 0x00, 0xFF, 0, 0x00, 0xFF, 0x00, 0, 0x00, 0xFF, 0xFF, 0,
        0xFF, 0x00, 0x00, 0, 0xFF, 0x00, 0xFF, 0, 0xFF, 0xFF, 0x00, 0, 0xFF, 0xFF, 0xFF, 0,
    };
    // Appending the table makes the vector 62 or 118 bytes, exactly the data offset, so the
    // comparison covers every byte before the pixels.
    const auto& table = mono ? monoTable : standardTable;
    h.insert(h.end(), table.begin(), table.end());
    return h;
}

TEST(TileFiles, HeadersAndColourTablesAreExact) {
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes =
            ReadBytes(std::string(TUMBIX_TILE_DIR) + "/" + name + ".bmp");
        const int bits = std::string(name) == "BLABL" ? 1 : 4;
        const std::vector<uint8_t> expected = ExpectedHeaders(bits);
        // ASSERT ends this name's checks on a wrong size, so the prefix comparison never reads
        // past a short file.
        ASSERT_EQ(bytes.size(), bits == 1 ? 126u : 246u);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + expected.size()), expected);
    }
}

// Decodes the stored rows independently and compares them with the drawing in art/.
TEST(TileFiles, PixelsMatchTheDrawings) {
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const TileArt art =
            ParseTileArt(ReadText(std::string(TUMBIX_TILE_ART_DIR) + "/" + name + ".txt"));
        const std::vector<uint8_t> bytes =
            ReadBytes(std::string(TUMBIX_TILE_DIR) + "/" + name + ".bmp");
        // Keeps bytes[10] in range when the file is missing.
        ASSERT_FALSE(bytes.empty());
        // Only the low byte of the offset is read; this is enough because 62 and 118 are both
        // below 256.
        const size_t offset = bytes[10];
        const size_t rowBytes = art.bits == 1 ? 4 : 8;
        for (int y = 0; y < 16; ++y) {
            // Drawing row y is stored at index 15 - y. For example, a 4-bit y = 0 starts at offset
            // + 120.
            const size_t row = offset + static_cast<size_t>(15 - y) * rowBytes;
            for (int x = 0; x < 16; ++x) {
                // A 1-bit pixel x is bit 7 - x % 8 of byte x / 8. A 4-bit pixel x is the high
                // nibble of byte x / 2 when x is even, the low nibble when odd; for example, x = 5
                // is byte 2, shifted by 0.
                const int value = art.bits == 1 ? (bytes[row + x / 8] >> (7 - x % 8)) & 1
                                                : (bytes[row + x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
                ASSERT_EQ(value, art.At(x, y)) << "pixel " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace tumbix
