// The well's cell and mark grids: sizing, the frame, and the mark presets of a scan.
#include "core/board.h"

#include <algorithm>

namespace tumbix {

// Height() is computed from sizeY_, so the old height must be read before sizeY_ changes. Each
// column is a run of Height() values starting at row -4. Copying the top rows of each column keeps
// every y in place. For example, growing sizeY from 10 to 12 takes the height from 15 to 17; each
// column keeps its first 15 values, and the two new rows at its bottom start as 0.
void Board::Resize(int32_t sizeX, int32_t sizeY) {
    const int32_t oldHeight = Height();
    const int32_t newHeight = sizeY + kHiddenRows + 1;
    auto resizeColumns = [&](std::vector<int32_t>& grid, int32_t oldColumns, int32_t newColumns) {
        std::vector<int32_t> resized(static_cast<size_t>(newColumns) * newHeight, 0);
        const int32_t keepColumns = std::min(oldColumns, newColumns);
        const int32_t keepRows = std::min(oldHeight, newHeight);
        for (int32_t c = 0; c < keepColumns; ++c) {
            std::copy_n(grid.begin() + static_cast<std::ptrdiff_t>(c) * oldHeight, keepRows,
                        resized.begin() + static_cast<std::ptrdiff_t>(c) * newHeight);
        }
        grid.swap(resized);
    };
    // On the first call both vectors are empty, so an old column count of 0 copies nothing and the
    // grids start zero-filled.
    const bool hadGrids = !cells_.empty();
    // The cell grid has two more columns than the well, for the walls at x = -1 and x = sizeX; the
    // mark grid has exactly sizeX.
    resizeColumns(cells_, hadGrids ? sizeX_ + 2 : 0, sizeX + 2);
    resizeColumns(marks_, hadGrids ? sizeX_ : 0, sizeX);
    sizeX_ = sizeX;
    sizeY_ = sizeY;
}

void Board::Clear() {
    for (int32_t y = -kHiddenRows; y < sizeY_; ++y) {
        for (int32_t x = 0; x < sizeX_; ++x) {
            SetCell(x, y, kEmpty);
        }
    }
    // This loop runs to y == sizeY inclusive, so the two bottom corners become walls here and the
    // floor loop only has to cover columns 0 to sizeX-1.
    for (int32_t y = -kHiddenRows; y <= sizeY_; ++y) {
        SetCell(-1, y, kWall);
        SetCell(sizeX_, y, kWall);
    }
    for (int32_t x = 0; x < sizeX_; ++x) {
        SetCell(x, sizeY_, kWall);
    }
}

void Board::ClearMarks() {
    // These are DirectionBit(1) to DirectionBit(4); kEraseBit is never preset. Hidden rows get 30,
    // rows 0 and 1 get 28 (everything but DirectionBit(1)), and later rows get 0. Row sizeY is
    // left as it was.
    constexpr int32_t kAllDirections = 2 | 4 | 8 | 16;
    constexpr int32_t kNotHorizontal = 4 | 8 | 16;
    for (int32_t x = 0; x < sizeX_; ++x) {
        for (int32_t y = -kHiddenRows; y < sizeY_; ++y) {
            SetMark(x, y, y < 0 ? kAllDirections : y < 2 ? kNotHorizontal : 0);
        }
    }
}

}  // namespace tumbix
