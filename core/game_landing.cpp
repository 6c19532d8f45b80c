// Landing: the piece joins the well, runs of three or more are erased, columns settle and
// the chain repeats while cells fall; points change the score and the fall interval.
#include "core/game.h"
#include "core/settle.h"

#include <algorithm>

namespace tumbix {

namespace {

// Step (dx, dy) from one cell of a run to the next, for directions 1 to 4: right, up-left,
// up, up-right. Scanning rows bottom-up and left to right meets every run at its first cell.
constexpr int32_t kStepX[5] = {0, 1, -1, 0, 1};
constexpr int32_t kStepY[5] = {0, 0, -1, -1, -1};

}  // namespace

uint32_t SpedUpInterval(uint32_t v) {
    if (v <= 10) {
        return v;
    }
    if (v <= 100) {
        return v - 1;
    }
    if (v <= 200) {
        return v - 3;
    }
    if (v <= 250) {
        return v - 4;
    }
    if (v <= 350) {
        return v - 7;
    }
    return v - 9;
}

int64_t RunPoints(int64_t n, int64_t pass) {
    if (n < 3) {
        return 0;
    }
    if (pass == 1) {
        return n == 3 ? 1 : n == 4 ? 4 : n == 5 ? 6 : 8;
    }
    const int64_t square = pass * pass;
    return square * (n == 3 ? 1 : n == 4 ? 2 : n == 5 ? 3 : 5);
}

StepStatus Game::LandPiece() {
    ++landings_;
    for (int32_t k = 0; k < 3; ++k) {
        board_.SetCell(position_.x, position_.y - k, queue_.current[k]);
    }
    if (queue_.current[0] == kBombCell) {
        bombTarget_ = board_.GetCell(position_.x, position_.y + 1);
        phase_ = Phase::BombBlast;
    } else {
        PlayEffect(SoundEffect::Landing, false);
        AddToCounter(Counter::Kazu, 1);
        phase_ = Phase::AfterImpact;
    }
    return RunLanding();
}

void RunStepToEnd(Game& game, StepStatus status) {
    while (!status.Finished()) {
        status = game.Resume();
    }
}

StepStatus Game::Resume() {
    return InStep() ? RunLanding() : StepStatus::Done();
}

StepStatus Game::RunLanding() {
    try {
        while (phase_ != Phase::Idle) {
            const StepStatus status = RunPhase();
            if (!status.Finished()) {
                return status;
            }
        }
    } catch (...) {
        phase_ = Phase::Idle;  // a failed step must not leave the game waiting for ever
        throw;
    }
    return StepStatus::Done();
}

// One phase of the landing; Done means "go on with the next phase at once".
StepStatus Game::RunPhase() {
    switch (phase_) {
        case Phase::Idle:
            break;
        case Phase::BombBlast:
            board_.ClearMarks();
            phase_ = Phase::BombPause;
            if (PlayEffect(SoundEffect::Bomb, true)) {
                return StepStatus::SoundEnd();
            }
            break;
        case Phase::BombPause:
            phase_ = Phase::BombRemoval;
            return PauseFor(kBombPause);
        case Phase::BombRemoval:
            BombRemoval();
            // On the floor the bomb removed only itself, and nothing lies above it.
            if (bombTarget_ == kWall) {
                phase_ = Phase::AfterImpact;
                break;
            }
            for (int32_t x = 0; x < board_.SizeX(); ++x) {
                SettleColumnAfterBomb(board_, x);
            }
            if (SomethingFellInto(true)) {
                phase_ = Phase::BombRedraw;
                return PauseFor(settings_.Wait);
            }
            phase_ = Phase::BombEraseSound;
            break;
        case Phase::BombRedraw:
            RedrawSettledColumns();
            phase_ = Phase::BombEraseSound;
            break;
        case Phase::BombEraseSound:
            phase_ = Phase::AfterImpact;
            if (PlayEffect(SoundEffect::Erase, true)) {
                return StepStatus::SoundEnd();
            }
            break;
        case Phase::AfterImpact:
            timer_.SetInterval(SpedUpInterval(timer_.Interval()));
            SetCounter(Counter::Rensa, 0);
            passNumber_ = 1;
            erased_ = false;
            phase_ = Phase::PassScan;
            break;
        case Phase::PassScan:
            ScanPass();
            if (fell_) {
                phase_ = Phase::PassRedraw;
                return PauseFor(settings_.Wait);
            }
            phase_ = Phase::PassEraseSound;
            break;
        case Phase::PassRedraw:
            ++passNumber_;
            RedrawSettledColumns();
            phase_ = Phase::PassEraseSound;
            break;
        case Phase::PassEraseSound:
            phase_ = Phase::PassCount;
            if (erased_ && PlayEffect(SoundEffect::Erase, true)) {
                return StepStatus::SoundEnd();
            }
            break;
        case Phase::PassCount:
            AddToInterval(passPoints_);
            AddToCounter(Counter::Score, passPoints_);
            AddToCounter(Counter::Keshi, passRuns_);
            if (fell_) {
                SetCounter(Counter::Rensa, passNumber_ - 1);
            }
            phase_ = fell_ ? Phase::PassScan : Phase::Spawn;
            break;
        case Phase::Spawn:
            if (erased_) {
                AddToCounter(Counter::Rensa, 1);
            }
            phase_ = Phase::Idle;
            return SpawnPiece();
        case Phase::GameOverNotice:
            phase_ = Phase::Idle;  // the notice has been closed: the game is over
            break;
    }
    return StepStatus::Done();
}

// The first half of a chain pass: scan, erase, settle; the pause follows when cells fell.
void Game::ScanPass() {
    board_.ClearMarks();
    passRuns_ = 0;
    passPoints_ = ScanRuns(passNumber_, passRuns_);
    erased_ = EraseMarked();
    for (int32_t x = 0; x < board_.SizeX(); ++x) {
        SettleColumn(board_, x);
    }
    fell_ = SomethingFellInto(false);
}

int64_t Game::ScanRuns(int32_t passNumber, int64_t& runs) {
    int64_t points = 0;
    for (int32_t y = board_.SizeY() - 1; y >= -kHiddenRows; --y) {
        for (int32_t x = 0; x < board_.SizeX(); ++x) {
            const int32_t code = board_.GetCell(x, y);
            for (int d = 1; d <= 4; ++d) {
                if (code == kEmpty || (board_.GetMark(x, y) & DirectionBit(d)) != 0) {
                    continue;
                }
                // Every walk ends at the frame or at the always-empty row -3; the grid test
                // keeps an edited board without a frame from walking off.
                int32_t n = 1;
                while (board_.InCellGrid(x + n * kStepX[d], y + n * kStepY[d]) &&
                       board_.GetCell(x + n * kStepX[d], y + n * kStepY[d]) == code) {
                    ++n;
                }
                if (n < 2) {
                    continue;
                }
                points += RunPoints(n, passNumber);
                const int32_t bits = DirectionBit(d) | (n >= 3 ? kEraseBit : 0);
                if (n >= 3) {
                    ++runs;
                }
                for (int32_t k = 0; k < n; ++k) {
                    const int32_t cx = x + k * kStepX[d];
                    const int32_t cy = y + k * kStepY[d];
                    board_.SetMark(cx, cy, board_.GetMark(cx, cy) | bits);
                }
            }
        }
    }
    return points;
}

bool Game::EraseMarked() {
    bool erased = false;
    for (int32_t y = board_.SizeY() - 1; y >= -kHiddenRows; --y) {
        for (int32_t x = 0; x < board_.SizeX(); ++x) {
            if ((board_.GetMark(x, y) & kEraseBit) != 0) {
                erased = true;
                board_.SetCell(x, y, kEmpty);
                host_.DrawTile(x, y, kEmpty);
            }
        }
    }
    return erased;
}

bool Game::SomethingFellInto(bool wholeMarkIsOne) const {
    for (int32_t y = board_.SizeY() - 1; y >= -kHiddenRows; --y) {
        for (int32_t x = 0; x < board_.SizeX(); ++x) {
            const int32_t mark = board_.GetMark(x, y);
            const bool removed = wholeMarkIsOne ? mark == kEraseBit : (mark & kEraseBit) != 0;
            if (removed && board_.GetCell(x, y) != kEmpty) {
                return true;
            }
        }
    }
    return false;
}

void Game::RedrawSettledColumns() {
    for (int32_t x = 0; x < board_.SizeX(); ++x) {
        int32_t lowest = board_.SizeY() - 1;
        while (lowest >= -kHiddenRows && (board_.GetMark(x, lowest) & kEraseBit) == 0) {
            --lowest;
        }
        for (int32_t q = lowest; q >= -kHiddenRows; --q) {
            host_.DrawTile(x, q, board_.GetCell(x, q));
        }
    }
}

void Game::AddToInterval(int64_t amount) {
    // Points have no upper bound of their own; past the device's longest period the
    // interval stays at that period rather than being refused half way through a landing.
    const int64_t wanted = static_cast<int64_t>(timer_.Interval()) + amount;
    timer_.SetInterval(static_cast<uint32_t>(std::min<int64_t>(wanted, timer_.MaxPeriod())));
}

}  // namespace tumbix
