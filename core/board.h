// The well's content: a framed grid of cell codes with four hidden rows, and the mark grid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tumbix {

// Cell codes.
inline constexpr int32_t kEmpty = 0;
inline constexpr int32_t kBombCell = 8;
inline constexpr int32_t kWall = 255;  // wall or floor: equal to no colour

// Mark word bits.
inline constexpr int32_t kEraseBit = 1;
inline constexpr int32_t DirectionBit(int direction) {
    return 1 << direction;
}

// Rows above the visible well that take part in the game but are never seen.
inline constexpr int32_t kHiddenRows = 4;

// The cell grid covers x from -1 to sizeX and y from -4 to sizeY; the mark grid x from 0
// to sizeX-1 and y from -4 to sizeY. Both are stored column by column.
//
// The game never leaves these ranges on a board it produced itself: the frame of wall and
// floor cells bounds every walk. A board that was edited from outside (the simulator's
// setup commands) can break the frame, so the accessors stay safe regardless: a cell
// outside the grid reads as wall and a write there is dropped.
class Board {
  public:
    // Re-dimensions both grids, keeping what lies inside both the old and the new size.
    void Resize(int32_t sizeX, int32_t sizeY);

    int32_t SizeX() const { return sizeX_; }
    int32_t SizeY() const { return sizeY_; }

    bool InCellGrid(int32_t x, int32_t y) const {
        return x >= -1 && x <= sizeX_ && y >= -kHiddenRows && y <= sizeY_;
    }
    bool InMarkGrid(int32_t x, int32_t y) const {
        return x >= 0 && x < sizeX_ && y >= -kHiddenRows && y <= sizeY_;
    }

    int32_t GetCell(int32_t x, int32_t y) const {
        return InCellGrid(x, y) ? cells_[CellIndex(x, y)] : kWall;
    }
    void SetCell(int32_t x, int32_t y, int32_t code) {
        if (InCellGrid(x, y)) {
            cells_[CellIndex(x, y)] = code;
        }
    }
    int32_t GetMark(int32_t x, int32_t y) const {
        return InMarkGrid(x, y) ? marks_[MarkIndex(x, y)] : 0;
    }
    void SetMark(int32_t x, int32_t y, int32_t mark) {
        if (InMarkGrid(x, y)) {
            marks_[MarkIndex(x, y)] = mark;
        }
    }

    // Presets the used rows of the mark grid: hidden rows count no run at all, rows 0
    // and 1 only horizontal runs.
    void ClearMarks();

    // Empties the well and builds the frame of walls and floor.
    void Clear();

  private:
    int32_t Height() const { return sizeY_ + kHiddenRows + 1; }
    std::size_t CellIndex(int32_t x, int32_t y) const {
        return static_cast<std::size_t>(x + 1) * Height() + (y + kHiddenRows);
    }
    std::size_t MarkIndex(int32_t x, int32_t y) const {
        return static_cast<std::size_t>(x) * Height() + (y + kHiddenRows);
    }

    int32_t sizeX_ = 0;
    int32_t sizeY_ = 0;
    std::vector<int32_t> cells_;
    std::vector<int32_t> marks_;
};

}  // namespace tumbix
