// Checking the well's invariants between steps.
#include "core/board_invariants.h"

namespace tumbix {

namespace {

std::string At(const char* what, int32_t x, int32_t y) {
    return std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

std::string BoardInvariantViolation(const Board& board) {
    // Rows -4 to sizeY are checked, so the corners on the floor row count as wall. A break on
    // either side is reported at x = -1.
    for (int32_t y = -kHiddenRows; y <= board.SizeY(); ++y) {
        if (board.GetCell(-1, y) != kWall || board.GetCell(board.SizeX(), y) != kWall) {
            return At("broken wall", -1, y);
        }
    }
    for (int32_t x = 0; x < board.SizeX(); ++x) {
        if (board.GetCell(x, board.SizeY()) != kWall) {
            return At("broken floor", x, board.SizeY());
        }
        // The column is scanned from the top down. The first non-empty cell starts the stack, and
        // any empty cell after it is a gap. Reading the codes 0, 3, 0, 5 from the top fails at the
        // second 0. An all-empty column passes.
        bool stack = false;
        for (int32_t y = -kHiddenRows; y < board.SizeY(); ++y) {
            const int32_t code = board.GetCell(x, y);
            // kBombCell (8) and kWall (255) both fail this check, so no bomb or wall may remain
            // inside the well between steps.
            if (code < 0 || code > 7) {
                return At("foreign code", x, y);
            }
            // y < -2 selects rows -4 and -3.
            if (code != kEmpty && y < -2) {
                return At("cell in an always-empty row", x, y);
            }
            if (code != kEmpty) {
                stack = true;
            } else if (stack) {
                return At("gap in a column", x, y);
            }
        }
    }
    return {};
}

}  // namespace tumbix
