// The bomb's removal: every bomb cell and every cell of the colour it landed on.
#include "core/game.h"

namespace tumbix {

void Game::BombRemoval() {
    for (int32_t y = board_.SizeY() - 1; y >= -kHiddenRows; --y) {
        for (int32_t x = 0; x < board_.SizeX(); ++x) {
            const int32_t code = board_.GetCell(x, y);
            if (code == kBombCell || code == bombTarget_) {
                board_.SetCell(x, y, kEmpty);
                board_.SetMark(x, y, kEraseBit);
                host_.DrawTile(x, y, kEmpty);
            }
        }
    }
}

}  // namespace tumbix
