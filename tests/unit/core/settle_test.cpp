// The one-pass settle gives exactly what the shifting rule gives.
#include <gtest/gtest.h>

#include <random>

#include "core/settle.h"

namespace tumbix {
namespace {

// Runs 3000 random one-column boards through both SettleColumn and SettleColumnByShifts and
// requires the same cells. The fixed seed 3 gives the same boards on every run, so a failure can
// be repeated from its round and row.
TEST(Settle, OnePassEqualsShiftingOnRandomColumns) {
    std::mt19937 random(3);
    for (int round = 0; round < 3000; ++round) {
        // Heights run from 21 to 30, since random() % 10 adds 0 to 9.
        const int32_t height = 21 + static_cast<int32_t>(random() % 10);
        Board byShifts;
        byShifts.Resize(1, height);
        byShifts.Clear();
        // Any mix of cells and gaps below row -4, codes beyond the colours included.
        const unsigned fill = 1 + random() % 9;
        // fill is 1 to 9, so each row from -3 down to the bottom holds a cell with a chance of
        // fill in ten, from 10% to 90%.
        for (int32_t y = -3; y < height; ++y) {
            if (random() % 10 < fill) {
                byShifts.SetCell(0, y, 1 + static_cast<int32_t>(random() % 9));
            }
        }
        // The copy is taken before either settle runs, so both start from the same column.
        Board onePass = byShifts;
        SettleColumnByShifts(byShifts, 0);
        SettleColumn(onePass, 0);
        // The check runs from row -4 to row height, one row past each end of the filled rows -3 to
        // height-1.
        for (int32_t y = -4; y <= height; ++y) {
            ASSERT_EQ(onePass.GetCell(0, y), byShifts.GetCell(0, y))
                << "round " << round << " row " << y;
        }
    }
}

// The random boards never fill row -4, so this case covers a cell there.
TEST(Settle, ColumnWithACellInRowMinus4KeepsTheShiftingResult) {
    Board board;
    board.Resize(1, 21);
    board.Clear();
    board.SetCell(0, -4, 5);
    board.SetCell(0, 10, 2);
    Board expected = board;
    SettleColumnByShifts(expected, 0);
    SettleColumn(board, 0);
    for (int32_t y = -4; y <= 21; ++y) {
        EXPECT_EQ(board.GetCell(0, y), expected.GetCell(0, y)) << y;
    }
}

// The 3 sits at row 20 and the 4 at row 15, with rows 16 to 19 empty. After three shifts the 4
// reaches row 18 and row 19 stays empty.
TEST(Settle, BombSettleStopsAfterThreeConsecutiveShifts) {
    Board board;
    board.Resize(1, 21);
    board.Clear();
    board.SetCell(0, 20, 3);  // from the bottom: 3, four empty places, 4
    board.SetCell(0, 15, 4);
    SettleColumnAfterBomb(board, 0);
    EXPECT_EQ(board.GetCell(0, 20), 3);
    EXPECT_EQ(board.GetCell(0, 19), kEmpty) << "one gap stays";
    EXPECT_EQ(board.GetCell(0, 18), 4);
}

}  // namespace
}  // namespace tumbix
