// The game states, the menu commands, the board reset and the input hook.
#include "core/game.h"

#include <algorithm>

#include "core/layout.h"

namespace tumbix {

// Settings, host and timer are kept by reference and must outlive the game.
Game::Game(SettingsRecord& settings, GameHost& host, TimerPort& timer)
    : settings_(settings), host_(host), timer_(timer) {}

void Game::Initialise() {
    RollPiece(queue_.afterNext);
    SetState(GameState::Idle);
}

void Game::ResetBoard() {
    // Hand-edited options can hold any size: below the minimums the spawn and the hidden
    // rows lose their meaning, above the maximum the grids would exhaust memory.
    settings_.SizeX = std::clamp(settings_.SizeX, kMinSizeX, kMaxSize);
    settings_.SizeY = std::clamp(settings_.SizeY, kMinSizeY, kMaxSize);
    // Clear writes through the grids, so Resize has to come first to give them the new dimensions.
    board_.Resize(settings_.SizeX, settings_.SizeY);

    host_.FitLayout(settings_.SizeX, settings_.SizeY);
    // SetCounter tells the host only when a counter's text changes.
    for (Counter c : {Counter::Kazu, Counter::Score, Counter::Keshi, Counter::Rensa}) {
        SetCounter(c, 0);
    }

    board_.Clear();

    // Only the visible rows 0 to SizeY-1 are drawn. The hidden rows and the frame are never sent
    // to the host.
    for (int32_t x = 0; x < settings_.SizeX; ++x) {
        for (int32_t y = 0; y < settings_.SizeY; ++y) {
            host_.DrawTile(x, y, kEmpty);
        }
    }
    for (int32_t i = 0; i < 3; ++i) {
        host_.DrawPreviewTile(i, kEmpty);
    }
}

StepStatus Game::GameGameClick() {
    // A paused game resumes here and then skips the Idle branch, so the click returns Done. A game
    // that is already playing also just returns Done.
    if (state_ == GameState::Paused) {
        SetState(GameState::Playing);
        timer_.SetEnabled(true);
    }
    if (state_ == GameState::Idle) {
        ResetBoard();
        RollPiece(queue_.next);
        // The spawn column is the middle one, rounded left: SizeX 6 gives 2 and SizeX 7 gives 3.
        position_ = {(settings_.SizeX - 1) / 2, 0};
        SetState(GameState::Playing);
        timer_.SetInterval(kStartInterval);
        return SpawnPiece();
    }
    return StepStatus::Done();
}

void Game::GameStopClick() {
    timer_.SetEnabled(false);
    SetState(GameState::Idle);
    ResetBoard();
}

void Game::GamePauseClick() {
    if (state_ == GameState::Playing) {
        SetState(GameState::Paused);
        timer_.SetEnabled(false);
    } else if (state_ == GameState::Paused) {
        SetState(GameState::Playing);
        timer_.SetEnabled(true);
    }
}

void Game::AppOnActivate() {
    // The timer runs only while a game is playing. The piece is redrawn only in that case, and
    // paused or idle games stay as they are.
    timer_.SetEnabled(state_ == GameState::Playing);
    if (timer_.Enabled()) {
        DrawPiece();
    }
}

void Game::AppOnDeactivate() {
    // Only a running game is paused here, so a game the player paused stays paused after
    // reactivation.
    if (state_ == GameState::Playing) {
        GamePauseClick();
    }
}

bool Game::ActivePlay() const {
    return state_ == GameState::Playing && timer_.Enabled();
}

StepStatus Game::AppMessage(const InputMessage& message) {
    // Outside active play, Escape minimises and the centre system command re-centres. Every other
    // input is dropped.
    if (!ActivePlay()) {
        if (message.kind == InputMessage::Kind::KeyDown && message.code == kVkEscape) {
            host_.Minimise();
        } else if (message.kind == InputMessage::Kind::SysCommand &&
                   message.code == kSysCmdCentre) {
            host_.Centre();
        }
        return StepStatus::Done();
    }

    KeyAction action = KeyAction::None;
    if (message.kind == InputMessage::Kind::KeyDown) {
        action = ActionOfKey(message.code, settings_);
    } else if (message.kind == InputMessage::Kind::BoundKey) {
        action = ActionFromCode(message.code);
    } else if (message.kind == InputMessage::Kind::JoyMove) {
        action = joystick_.Action(message.code, message.x, message.y);
    }

    // Pause-and-minimise goes through the pause toggle, which pauses a playing game. It never
    // reaches DoAction.
    if (action == KeyAction::PauseMinimise) {
        GamePauseClick();
        host_.Minimise();
        return StepStatus::Done();
    }
    return DoAction(action);
}

void Game::SetState(GameState state) {
    if (state_ != state) {
        state_ = state;
        host_.ShowState(state);
    }
}

void Game::SetCounter(Counter counter, int64_t value) {
    if (counters_.Set(counter, value)) {
        host_.SetCounterText(counter, counters_.Text(counter));
    }
}

void Game::AddToCounter(Counter counter, int64_t amount) {
    SetCounter(counter, counters_.Value(counter) + amount);
}

// The result is true only when sound is on and the effect was asked to play synchronously.
bool Game::PlayEffect(SoundEffect effect, bool synchronous) {
    if (!settings_.Sound) {
        return false;
    }
    host_.PlayEffect(effect, synchronous);
    return synchronous;
}

StepStatus Game::PauseFor(int32_t ms) {
    // Only a hand-edited option can be negative; it means no pause at all.
    const int32_t pause = std::max(ms, 0);
    host_.Pause(pause);
    return StepStatus::PauseFor(pause);
}

void Game::DrawPiece() {
    // The three tiles of current go upward from position_: index 0 at position_.y, and index 2 two
    // rows above it.
    for (int32_t i = 0; i < 3; ++i) {
        host_.DrawTile(position_.x, position_.y - i, queue_.current[i]);
    }
}

}  // namespace tumbix
