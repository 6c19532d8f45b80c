// The board's frame, sizing and mark presets.
#include <gtest/gtest.h>

#include "core/board.h"

namespace tumbix {
namespace {

// Builds a board in the order every test here starts from: resized first, then cleared, the same
// order used below when a new size replaces an old game.
Board FreshBoard(int32_t sizeX, int32_t sizeY) {
    Board board;
    board.Resize(sizeX, sizeY);
    board.Clear();
    return board;
}

// Rows -4 to -1 lie above the well; the side columns -1 and sizeX are wall down to and including
// the floor row sizeY, and the floor row is wall under every column.
TEST(Board, FrameSurroundsAnEmptyWell) {
    const Board board = FreshBoard(8, 25);
    for (int32_t y = -4; y <= 25; ++y) {
        EXPECT_EQ(board.GetCell(-1, y), kWall) << y;
        EXPECT_EQ(board.GetCell(8, y), kWall) << y;
    }
    for (int32_t x = 0; x < 8; ++x) {
        EXPECT_EQ(board.GetCell(x, 25), kWall) << x;
        for (int32_t y = -4; y < 25; ++y) {
            EXPECT_EQ(board.GetCell(x, y), kEmpty) << x << "," << y;
        }
    }
}

// With sizeX 1 the wall columns are -1 and 1, only one apart, and row 21 is the floor.
TEST(Board, OneColumnWellHasWallsOnBothSides) {
    const Board board = FreshBoard(1, 21);
    EXPECT_EQ(board.GetCell(-1, 20), kWall);
    EXPECT_EQ(board.GetCell(0, 20), kEmpty);
    EXPECT_EQ(board.GetCell(1, 20), kWall);
    EXPECT_EQ(board.GetCell(0, 21), kWall);
}

// Filled cells in the bottom row and in a row above the well must not survive a resize to 10 by
// 30; the new frame sits at column 10 and row 30.
TEST(Board, ResizeAndClearLeavesNothingOfTheOldGame) {
    Board board = FreshBoard(8, 25);
    for (int32_t x = 0; x < 8; ++x) {
        board.SetCell(x, 24, 1 + x % 7);
        board.SetCell(x, -1, 3);
    }
    board.Resize(10, 30);
    board.Clear();
    for (int32_t x = 0; x < 10; ++x) {
        for (int32_t y = -4; y < 30; ++y) {
            EXPECT_EQ(board.GetCell(x, y), kEmpty) << x << "," << y;
        }
        EXPECT_EQ(board.GetCell(x, 30), kWall);
    }
    EXPECT_EQ(board.GetCell(-1, 0), kWall);
    EXPECT_EQ(board.GetCell(10, 29), kWall);
}

// After ClearMarks the mark written at (1, 5) is back to 0, and every column holds 30 in the four
// rows above the well and 28 in rows 0 and 1.
TEST(Board, ClearMarksBlocksRunsFromHiddenRowsAndVerticalsFromTheTopTwo) {
    Board board = FreshBoard(3, 21);
    board.SetMark(1, 5, 31);
    board.ClearMarks();
    for (int32_t x = 0; x < 3; ++x) {
        for (int32_t y = -4; y < 21; ++y) {
            const int32_t expected = y < 0 ? 30 : y < 2 ? 28 : 0;
            EXPECT_EQ(board.GetMark(x, y), expected) << x << "," << y;
        }
    }
}

// A frame cell is inside the stored grid and takes writes; beyond it (column -2, row 22 under a
// floor at 21, row -5 above the top row) reads give kWall and writes are dropped, and a mark
// written at column 3 reads back 0.
TEST(Board, OutsideTheGridReadsAsWallAndIgnoresWrites) {
    Board board = FreshBoard(3, 21);
    board.SetCell(-1, 5, kEmpty);  // a frame cell can be edited away...
    EXPECT_EQ(board.GetCell(-1, 5), kEmpty);
    board.SetCell(-2, 5, 1);  // ...but nothing outside the grid exists
    board.SetCell(0, 22, 1);
    board.SetMark(3, 0, 1);
    EXPECT_EQ(board.GetCell(-2, 5), kWall);
    EXPECT_EQ(board.GetCell(0, 22), kWall);
    EXPECT_EQ(board.GetCell(0, -5), kWall);
    EXPECT_EQ(board.GetMark(3, 0), 0);
}

}  // namespace
}  // namespace tumbix
