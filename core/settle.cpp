// Settling columns: the chain's rule, its one-pass equivalent, and the bomb's rule.
#include "core/settle.h"

namespace tumbix {

void ShiftColumnDown(Board& board, int32_t x, int32_t row) {
    for (int32_t q = row; q >= -kHiddenRows + 1; --q) {
        board.SetCell(x, q, board.GetCell(x, q - 1));
    }
}

void SettleColumnByShifts(Board& board, int32_t x) {
    // Once more shifts were made than there are rows above r, all of those rows are empty.
    int32_t r = board.SizeY() - 1;
    int32_t shifts = 0;
    do {
        if (board.GetCell(x, r) != kEmpty) {
            --r;
        } else {
            ShiftColumnDown(board, x, r);
            ++shifts;
        }
    } while (r >= -2 && shifts <= r + kHiddenRows);
}

void SettleColumn(Board& board, int32_t x) {
    if (board.GetCell(x, -kHiddenRows) != kEmpty) {
        SettleColumnByShifts(board, x);  // an edited column: keep the rule's own result
        return;
    }
    // With row -4 empty each shift deletes one empty cell and adds one at the top, so the
    // column ends as its cells, in order, stacked on the floor.
    int32_t write = board.SizeY() - 1;
    for (int32_t read = board.SizeY() - 1; read >= -kHiddenRows; --read) {
        const int32_t code = board.GetCell(x, read);
        if (code != kEmpty) {
            if (write != read) {
                board.SetCell(x, write, code);
            }
            --write;
        }
    }
    for (; write >= -kHiddenRows; --write) {
        board.SetCell(x, write, kEmpty);
    }
}

void SettleColumnAfterBomb(Board& board, int32_t x) {
    int32_t r = board.SizeY() - 1;
    int32_t consecutive = 0;
    do {
        if (board.GetCell(x, r) != kEmpty) {
            --r;
            consecutive = 0;
        } else {
            ShiftColumnDown(board, x, r);
            ++consecutive;
        }
    } while (r >= -2 && consecutive <= 2);
}

}  // namespace tumbix
