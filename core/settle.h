// How a column of the well settles after cells were erased or blown away.
#pragma once

#include <cstdint>

#include "core/board.h"

namespace tumbix {

// Moves every cell of column x from row -3 down to row `row` one row down, taking the cell
// above each; row -4 keeps its content (it is always empty in play).
void ShiftColumnDown(Board& board, int32_t x, int32_t row);

// The chain's settle: from the bottom row up, an empty cell is closed by shifting the column
// above it down, until the row passes -2 or more shifts were made than there are rows above
// it. Every cell ends lower by the number of empty cells that lay below it.
void SettleColumnByShifts(Board& board, int32_t x);

// The same result as SettleColumnByShifts, in one pass over the column whenever row -4 is
// empty (always, in play); an edited column with a cell in row -4 takes the shifting path.
void SettleColumn(Board& board, int32_t x);

// The bomb's settle: counts only consecutive shifts and gives up at the third. On boards that
// play produces a gap of three or more stands only at the top of a column, so the column
// still ends gap-free.
void SettleColumnAfterBomb(Board& board, int32_t x);

}  // namespace tumbix
