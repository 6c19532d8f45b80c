// The bomb: every bomb cell and every cell of the colour it landed on is removed.
#include "core/game.h"

namespace tumbix {

void Game::DetonateBomb(int32_t target) {
    board_.ClearMarks();
    PlayEffect(kBombEffect, true);
    PauseFor(kBombPause);

    for (int32_t y = board_.SizeY() - 1; y >= -kHiddenRows; --y) {
        for (int32_t x = 0; x < board_.SizeX(); ++x) {
            const int32_t code = board_.GetCell(x, y);
            if (code == kBombCell || code == target) {
                board_.SetCell(x, y, kEmpty);
                board_.SetMark(x, y, kEraseBit);
                host_.DrawTile(x, y, kEmpty);
            }
        }
    }
    // On the floor the bomb removed only itself, and nothing lies above it.
    if (target == kWall) {
        return;
    }

    for (int32_t x = 0; x < board_.SizeX(); ++x) {
        SettleColumnAfterBomb(x);
    }
    if (SomethingFellInto(true)) {
        PauseFor(settings_.Wait);
        RedrawSettledColumns();
    }
    PlayEffect(kEraseEffect, true);
}

void Game::SettleColumnAfterBomb(int32_t x) {
    // Counts only consecutive shifts and gives up at the third. On boards that play produces
    // a gap of three or more only stands at the top of a column, so the column still ends
    // gap-free.
    int32_t r = board_.SizeY() - 1;
    int32_t consecutive = 0;
    do {
        if (board_.GetCell(x, r) != kEmpty) {
            --r;
            consecutive = 0;
        } else {
            ShiftColumnDown(x, r);
            ++consecutive;
        }
    } while (r >= -2 && consecutive <= 2);
}

}  // namespace tumbix
