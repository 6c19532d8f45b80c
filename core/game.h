// The game: board, queue, falling piece, landing, chains, bombs, states and input, driven
// through one host and one timer port.
#pragma once

#include <cstdint>

#include "core/board.h"
#include "core/counters.h"
#include "core/game_host.h"
#include "core/game_state.h"
#include "core/input_mapping.h"
#include "core/piece.h"
#include "core/random_source.h"
#include "core/timer_port.h"
#include "settings/settings_record.h"

namespace tumbix {

// Size limits of the well. The lower ones keep the spawn and the hidden rows meaningful;
// the upper one keeps a hand-edited size from exhausting memory.
inline constexpr int32_t kMinSizeX = 1;
inline constexpr int32_t kMinSizeY = 21;
inline constexpr int32_t kMaxSize = 1000;

inline constexpr uint32_t kStartInterval = 500;  // every game starts at this fall period
inline constexpr int32_t kBombPause = 500;       // between the blast and the removal

// Only the window thread (or the simulator) calls into a Game; nothing here is thread-safe.
class Game {
  public:
    Game(SettingsRecord& settings, GameHost& host, TimerPort& timer);

    // --- Program start and the menu commands ---

    // The start-up steps that concern the game: roll the piece after next, show Idle.
    void Initialise();
    // Clamps the size, sizes the grids, fits the layout, zeroes the counters, empties the
    // well and draws it blank.
    void ResetBoard();
    void GameGameClick();   // Start, or resume when paused
    void GameStopClick();   // Stop, in every state
    void GamePauseClick();  // Pause, or resume when paused
    void AppOnActivate();
    void AppOnDeactivate();

    // --- Input ---

    // Every queued message passes here first; nothing is consumed.
    void AppMessage(const InputMessage& message);
    // True while the title shows Playing and the timer runs: play input is accepted.
    bool ActivePlay() const;

    // --- The falling piece ---

    void Timer1Timer();
    void StepDown();
    enum class Direction { Down, Left, Right };
    void MovePiece(Direction direction);
    void RotatePiece(bool up);
    void DoAction(int32_t code);

    // --- Queue, landing and bombs ---

    void RollPiece(Piece& slot);
    void SpawnPiece();
    void DrawNextPiece();
    void LandPiece();
    void DetonateBomb(int32_t target);

    // --- State, for painting, the simulator and tests ---

    GameState State() const { return state_; }
    // Sets the state without any other effect (the simulator's setup, tests).
    void SetStateQuietly(GameState state) { state_ = state; }

    Board& board() { return board_; }
    const Board& board() const { return board_; }
    PieceQueue& queue() { return queue_; }
    const PieceQueue& queue() const { return queue_; }
    PiecePosition& position() { return position_; }
    const PiecePosition& position() const { return position_; }
    Counters& counters() { return counters_; }
    const Counters& counters() const { return counters_; }
    JoystickState& joystick() { return joystick_; }
    RandomSource& random() { return random_; }
    const SettingsRecord& settings() const { return settings_; }

  private:
    void SetState(GameState state);
    void SetCounter(Counter counter, int64_t value);
    void AddToCounter(Counter counter, int64_t amount);
    void PlayEffect(int effect, bool synchronous);
    void PauseFor(int32_t ms);
    void GameOver();
    void DrawPiece();

    // One pass of the chain; returns whether a cell fell, and sets erased.
    bool ChainPass(int32_t& passNumber, bool& erased);
    int64_t ScanRuns(int32_t passNumber, int64_t& runs);
    bool EraseMarked();
    bool SomethingFellInto(bool wholeMarkIsOne) const;
    void RedrawSettledColumns();
    void AddToInterval(int64_t amount);

    SettingsRecord& settings_;
    GameHost& host_;
    TimerPort& timer_;

    Board board_;
    RandomSource random_;
    PieceQueue queue_;
    PiecePosition position_;
    Counters counters_;
    JoystickState joystick_;
    GameState state_ = GameState::Idle;
};

// The fall interval after a landing: shorter by a step that depends on the current value.
uint32_t SpedUpInterval(uint32_t interval);

// Points for one run of n equal cells found in chain pass i.
int64_t RunPoints(int64_t n, int64_t pass);

}  // namespace tumbix
