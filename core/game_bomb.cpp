// The bomb: every bomb cell and every cell of the colour it landed on is removed.
#include "core/game.h"
#include "core/settle.h"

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
        SettleColumnAfterBomb(board_, x);
    }
    if (SomethingFellInto(true)) {
        PauseFor(settings_.Wait);
        RedrawSettledColumns();
    }
    PlayEffect(kEraseEffect, true);
}

}  // namespace tumbix
