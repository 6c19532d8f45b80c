// The piece queue: rolling pieces, the spawn, the preview and the end of a game.
#include "core/game.h"

namespace tumbix {

void Game::RollPiece(Piece& slot) {
    random_.Reseed(host_.ClockMs());
    for (int32_t& cell : slot) {
        // 21 values, three for each of the seven colours.
        cell = static_cast<int32_t>((random_.Draw(21) + 1) % 7 + 1);
    }
}

StepStatus Game::SpawnPiece() {
    const int32_t spawnX = (settings_.SizeX - 1) / 2;
    if (board_.GetCell(spawnX, 0) != kEmpty) {
        return GameOver();
    }
    position_ = {spawnX, 0};
    queue_.current = queue_.next;
    queue_.next = queue_.afterNext;
    DrawPiece();
    if (settings_.Next) {
        DrawNextPiece();
    }
    if (settings_.Bomb) {
        random_.Reseed(host_.ClockMs());
        if (random_.Draw(static_cast<uint32_t>(settings_.Level)) == 7) {
            queue_.afterNext = kBombPiece;
        } else {
            RollPiece(queue_.afterNext);
        }
    } else {
        RollPiece(queue_.afterNext);
    }
    timer_.SetEnabled(true);
    return StepStatus::Done();
}

void Game::DrawNextPiece() {
    // The top cell at the top, as the piece will stand in the well.
    for (int32_t i = 0; i < 3; ++i) {
        host_.DrawPreviewTile(i, queue_.next[2 - i]);
    }
}

StepStatus Game::GameOver() {
    timer_.SetEnabled(false);
    if (settings_.Sound) {
        host_.Beep(BeepKind::Warning);
    }
    SetState(GameState::Idle);
    RollPiece(queue_.afterNext);
    host_.ShowGameOver();
    phase_ = Phase::GameOverNotice;
    return StepStatus::NoticeClosed();
}

}  // namespace tumbix
