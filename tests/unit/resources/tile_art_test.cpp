// The tile drawing parser and the BMP encoder, on small fixtures (no Qt).
#include <gtest/gtest.h>

#include <string>

#include "resources/tiles/tile_art.h"
#include "resources/tiles/tile_bmp.h"

namespace tumbix {
namespace {

// Builds a drawing body: the given first row, then count - 1 rows of sixteen dots, each line
// ending in a newline; the default of 16 gives a complete drawing, and 15 or 17 give one row short
// or one row over.
std::string Rows(const std::string& first, int count = 16) {
    std::string rows = first + "\n";
    for (int i = 1; i < count; ++i) {
        rows += "................\n";
    }
    return rows;
}

// Traced through the row "W.mgonptsdRLYBFA": x = 0 'W' reads 15, x = 1 '.' reads 0, x = 2 'm'
// reads 1, x = 15 'A' reads 14. The comment and the \r\n endings are skipped, and At(0, 15) reads
// the last, all-dot row.
TEST(TileArt, ReadsLegendCommentsAndWindowsLineEnds) {
    const TileArt art = ParseTileArt("# a comment\r\nbits 4\r\n" + Rows("W.mgonptsdRLYBFA"));
    EXPECT_EQ(art.bits, 4);
    EXPECT_EQ(art.At(0, 0), 15);
    EXPECT_EQ(art.At(1, 0), 0);
    EXPECT_EQ(art.At(2, 0), 1);
    EXPECT_EQ(art.At(15, 0), 14);
    EXPECT_EQ(art.At(0, 15), 0);
}

TEST(TileArt, RejectsBadDrawingsNamingTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"", "empty drawing"},
        {"bits 8\n" + Rows("................"), "line 1: expected \"bits 1\" or \"bits 4\""},
        {"bits 4\n" + Rows("..............."), "line 2: a row needs 16 characters, found 15"},
        {"bits 4\n" + Rows("................", 15), "a drawing needs 16 rows, found 15"},
        {"bits 4\n" + Rows("................", 17), "a drawing needs 16 rows, found 17"},
        {"# x\nbits 4\n" + Rows(".......X........"), "line 3: unknown colour character 'X'"},
        {"bits 1\n" + Rows("R..............."), "line 2: a 1-bit tile has only '.' and 'W'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseTileArt(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const TileArtError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// 246 bytes = 14-byte file header + 40-byte info header + 16 colours × 4 = 118, plus 16 rows × 8
// bytes. Lime is index 10, so the bottom row's first byte is 0xA0. White (15) fills the top row's
// high nibble, giving 0xF0. Red (9) at x = 15 lands in byte 7's low nibble, giving 0x09.
TEST(TileBmp, FourBitRowsRunBottomUpWithTheLeftPixelInTheHighNibble) {
    // Top-left white, top-right red, bottom-left lime: each lands in a different byte.
    std::string text = "bits 4\nW..............R\n";
    for (int i = 1; i < 15; ++i) {
        text += "................\n";
    }
    text += "L...............\n";
    const std::vector<uint8_t> bmp = EncodeBmp(ParseTileArt(text));
    ASSERT_EQ(bmp.size(), 246u);
    const size_t data = 118;
    EXPECT_EQ(bmp[data], 0xA0);           // first stored row is the bottom one
    EXPECT_EQ(bmp[data + 15 * 8], 0xF0);  // last stored row is the top one
    EXPECT_EQ(bmp[data + 15 * 8 + 7], 0x09);
}

// 126 bytes = 14 + 40 + 2 colours × 4 = 62, plus 16 rows × 4 bytes, since 2 bytes of pixels are
// padded to 4. Pixel x sits at bit 7 - x % 8 of byte x / 8, so x = 0 gives 0x80, and x = 8 and 15
// give 0x81. Bytes 2 and 3 are padding and stay zero.
TEST(TileBmp, OneBitRowsArePaddedToFourBytes) {
    const std::vector<uint8_t> bmp = EncodeBmp(ParseTileArt("bits 1\n" + Rows("W.......W......W")));
    ASSERT_EQ(bmp.size(), 126u);
    const size_t top = 62 + 15 * 4;
    EXPECT_EQ(bmp[top], 0x80);
    EXPECT_EQ(bmp[top + 1], 0x81);
    EXPECT_EQ(bmp[top + 2], 0x00);
    EXPECT_EQ(bmp[top + 3], 0x00);
}

}  // namespace
}  // namespace tumbix
