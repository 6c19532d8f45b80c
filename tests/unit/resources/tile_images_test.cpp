// The embedded tile images as Qt decodes them: size, the empty tile, blocks, the design table.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <stdexcept>

#include "resources/tiles/tile_images.h"
#include "resources/tiles/tile_marks.h"

namespace tumbix {
namespace {

// The resource names LoadTileImage accepts, matched exactly (see UnknownNamesThrow).
const char* const kNames[] = {"BLABL", "BOU", "APG",    "APY",   "CHE",  "GRG",  "GRR",  "STR",
                              "SUI",   "RED", "YELLOW", "GREEN", "BLUE", "GRAY", "PINK", "RBLUE"};

// Masks off the alpha byte so every comparison uses 0xRRGGBB alone.
QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

TEST(TileImages, EveryTileLoadsAsSixteenBySixteen) {
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const QImage image = LoadTileImage(name);
        EXPECT_EQ(image.size(), QSize(16, 16));
    }
}

TEST(TileImages, EmptyTileIsAllBlack) {
    const QImage image = LoadTileImage("BLABL");
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(At(image, x, y), 0x000000u) << x << "," << y;
        }
    }
}

TEST(TileImages, FruitAndBombStandOnBlack) {
    for (const char* name : {"APG", "APY", "CHE", "GRG", "GRR", "STR", "SUI", "BOU"}) {
        SCOPED_TRACE(name);
        const QImage image = LoadTileImage(name);
        EXPECT_EQ(At(image, 0, 0), 0x000000u);
        EXPECT_EQ(At(image, 15, 15), 0x000000u);
    }
}

// Block layout: a black outer ring; a white highlight along row 1 and column 1 for 1..13; the
// shade along row 14 and column 14 for 2..14; the face inside. Each shade is the face at half
// intensity, e.g. 0xFF0000 to 0x800000.
TEST(TileImages, BlocksHaveEdgeHighlightFaceAndShade) {
    struct Block {
        const char* name;
        QRgb face;
        QRgb shade;
    };
    const Block blocks[] = {
        {"RED", 0xFF0000, 0x800000},   {"YELLOW", 0xFFFF00, 0x808000},
        {"GREEN", 0x00FF00, 0x008000}, {"BLUE", 0x0000FF, 0x000080},
        {"GRAY", 0xC0C0C0, 0x808080},  {"PINK", 0xFF00FF, 0x800080},
        {"RBLUE", 0x00FFFF, 0x008080},
    };
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.name);
        const QImage image = LoadTileImage(b.name);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(At(image, i, 0), 0u);   // top edge
            EXPECT_EQ(At(image, i, 15), 0u);  // bottom edge
            EXPECT_EQ(At(image, 0, i), 0u);   // left edge
            EXPECT_EQ(At(image, 15, i), 0u);  // right edge
        }
        // The highlight and shade runs are offset by one so they meet at the corners without
        // overlapping the range checked here.
        for (int i = 1; i < 14; ++i) {
            EXPECT_EQ(At(image, i, 1), 0xFFFFFFu) << "top highlight at " << i;
            EXPECT_EQ(At(image, 1, i), 0xFFFFFFu) << "left highlight at " << i;
            EXPECT_EQ(At(image, i + 1, 14), b.shade) << "bottom shade at " << i + 1;
            EXPECT_EQ(At(image, 14, i + 1), b.shade) << "right shade at " << i + 1;
        }
        EXPECT_EQ(At(image, 7, 7), b.face);
        EXPECT_EQ(At(image, 3, 10), b.face);
    }
}

// The symbol layer as the window loads it: the mark of the colour in the darker tone, on the
// face of a block or the body of a fruit, and nothing else changed.
TEST(TileImages, MarkedTilesCarryTheirColoursMarkInTheDarkerTone) {
    for (const TileDesign design : {TileDesign::Fruit, TileDesign::Blocks}) {
        for (int k = 1; k <= 7; ++k) {
            const QString name = TileResourceName(design, k);
            SCOPED_TRACE(name.toStdString());
            // Converted to RGB32 so its pixels compare with the marked image's on equal terms.
            const QImage plain = LoadTileImage(name).convertToFormat(QImage::Format_RGB32);
            const QImage marked = LoadMarkedTileImage(name, k);
            ASSERT_EQ(marked.size(), QSize(16, 16));
            MarkPlace place;
            // MarkPlaceOf yields the top-left corner of the kMarkSize square the mark occupies for
            // this tile.
            ASSERT_TRUE(MarkPlaceOf(name.toStdString(), place));
            int changed = 0;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    // Only changed pixels are checked: each must lie inside the mark square, on a
                    // '#' cell of kMarks[k - 1] indexed [row][column], and be no brighter in any
                    // channel. A '#' cell may legitimately leave a pixel unchanged, so only a
                    // lower bound of 8 changed pixels is asserted.
                    if (At(marked, x, y) == At(plain, x, y)) {
                        continue;
                    }
                    ++changed;
                    const int mx = x - place.x;
                    const int my = y - place.y;
                    ASSERT_TRUE(mx >= 0 && mx < kMarkSize && my >= 0 && my < kMarkSize)
                        << "changed outside the mark at " << x << "," << y;
                    EXPECT_EQ(kMarks[static_cast<size_t>(k - 1)][my][mx], '#');
                    // Darker: no channel brighter than before.
                    const QColor before(At(plain, x, y));
                    const QColor after(At(marked, x, y));
                    EXPECT_LE(after.red(), before.red());
                    EXPECT_LE(after.green(), before.green());
                    EXPECT_LE(after.blue(), before.blue());
                }
            }
            EXPECT_GE(changed, 8) << "hardly any mark";
        }
    }
    // A block's mark is the shade of its lower edge: red gets maroon.
    const QImage red = LoadMarkedTileImage("RED", 1);
    EXPECT_EQ(At(red, 6, 5), 0x800000u);
    EXPECT_EQ(At(red, 7, 7), 0xFF0000u);
    // The empty cell and the bomb stay as they are.
    for (const char* name : {"BLABL", "BOU"}) {
        // Both sides are converted to RGB32 so only pixel values, not formats, are compared.
        EXPECT_EQ(LoadMarkedTileImage(name, 1).convertToFormat(QImage::Format_RGB32),
                  LoadTileImage(name).convertToFormat(QImage::Format_RGB32))
            << name;
    }
}

TEST(TileImages, UnknownNamesThrow) {
    // Wrong case, an extension, and relative or absolute paths all throw TileResourceError: only
    // the bare names load.
    for (const char* name : {"", "apg", "NOPE", "APG.bmp", "../tiles/APG", "/tiles/APG"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(LoadTileImage(name), TileResourceError);
    }
}

TEST(TileImages, DesignTablePicksFruitForZeroAndBlocksOtherwise) {
    const char* const fruit[] = {"BLABL", "APG", "APY", "CHE", "GRG", "GRR", "STR", "SUI", "BOU"};
    const char* const blocks[] = {"BLABL", "RED",  "YELLOW", "GREEN", "BLUE",
                                  "GRAY",  "PINK", "RBLUE",  "BOU"};
    // Index 0 is BLABL and 8 is BOU in both designs; 1 to 7 are the kinds in cell-code order.
    // Indexes 9 and -1 throw out_of_range.
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(TileResourceName(TileDesign::Fruit, k), fruit[k]);
        EXPECT_EQ(TileResourceName(TileDesign::Blocks, k), blocks[k]);
    }
    // The stored Bmp: 0 is the fruit, every other value the blocks.
    EXPECT_EQ(DesignOfStored(0), TileDesign::Fruit);
    // Any nonzero stored value, negative ones included, selects the blocks.
    for (int32_t bmp : {1, 2, -1}) {
        EXPECT_EQ(DesignOfStored(bmp), TileDesign::Blocks) << bmp;
    }
    EXPECT_THROW(TileResourceName(TileDesign::Fruit, 9), std::out_of_range);
    EXPECT_THROW(TileResourceName(TileDesign::Fruit, -1), std::out_of_range);
}

}  // namespace
}  // namespace tumbix
