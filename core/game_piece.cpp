// The falling piece: the gravity step, moves, rotations and the player's actions.
#include "core/game.h"

namespace tumbix {

StepStatus Game::Timer1Timer() {
    // A tick that was under way when the timer was switched off is dropped.
    if (!timer_.Enabled()) {
        return StepStatus::Done();
    }
    timer_.SetEnabled(false);
    return StepDown();
}

StepStatus Game::StepDown() {
    if (board_.GetCell(position_.x, position_.y + 1) != kEmpty) {
        return LandPiece();
    }
    MovePiece(Direction::Down);
    return StepStatus::Done();
}

void Game::MovePiece(Direction direction) {
    // Where each cell was, relative to where it is now.
    int32_t fromDx = 0;
    int32_t fromDy = 0;
    switch (direction) {
        case Direction::Down:
            position_.y += 1;
            fromDy = -1;
            break;
        case Direction::Left:
            position_.x -= 1;
            fromDx = 1;
            break;
        case Direction::Right:
            position_.x += 1;
            fromDx = -1;
            break;
    }
    // Blank and tile alternate bottom cell first, so no blank covers a cell already drawn.
    for (int32_t i = 0; i < 3; ++i) {
        host_.DrawTile(position_.x + fromDx, position_.y - i + fromDy, kEmpty);
        host_.DrawTile(position_.x, position_.y - i, queue_.current[i]);
    }
    // Arms the timer after a step; a sideways move leaves the running timer's rhythm alone.
    timer_.SetEnabled(true);
}

void Game::RotatePiece(bool up) {
    Piece& p = queue_.current;
    p = up ? Piece{p[2], p[0], p[1]} : Piece{p[1], p[2], p[0]};
    for (int32_t i = 0; i < 3; ++i) {
        host_.DrawTile(position_.x, position_.y - i, kEmpty);
        host_.DrawTile(position_.x, position_.y - i, p[i]);
    }
}

StepStatus Game::DoAction(KeyAction action) {
    switch (action) {
        case KeyAction::DropOne:
            timer_.SetEnabled(false);
            return StepDown();
        case KeyAction::DropAll: {
            timer_.SetEnabled(false);
            int32_t d = 1;
            // The floor ends the search (and outside the grid every cell reads as wall).
            while (board_.GetCell(position_.x, position_.y + d) == kEmpty) {
                ++d;
            }
            for (int32_t i = 0; i < 3; ++i) {
                host_.DrawTile(position_.x, position_.y - i, kEmpty);
                host_.DrawTile(position_.x, position_.y + d - 1 - i, queue_.current[i]);
            }
            position_.y += d - 1;
            return LandPiece();
        }
        case KeyAction::RotateUp:
            RotatePiece(true);
            break;
        case KeyAction::RotateDown:
            RotatePiece(false);
            break;
        case KeyAction::Left:
            if (board_.GetCell(position_.x - 1, position_.y) == kEmpty) {
                MovePiece(Direction::Left);
            }
            break;
        case KeyAction::Right:
            if (board_.GetCell(position_.x + 1, position_.y) == kEmpty) {
                MovePiece(Direction::Right);
            }
            break;
        case KeyAction::Unused:
        case KeyAction::None:
        case KeyAction::PauseMinimise:
            break;  // not actions on the piece
    }
    return StepStatus::Done();
}

}  // namespace tumbix
