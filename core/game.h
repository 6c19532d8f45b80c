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
#include "core/settings_record.h"
#include "core/step_status.h"
#include "core/timer_port.h"

namespace tumbix {

// Size limits of the well. The lower ones keep the spawn and the hidden rows meaningful;
// the upper one keeps a hand-edited size from exhausting memory.
inline constexpr int32_t kMinSizeX = 1;
inline constexpr int32_t kMinSizeY = 21;
inline constexpr int32_t kMaxSize = 1000;

inline constexpr uint32_t kStartInterval = 500;  // every game starts at this fall period
inline constexpr int32_t kBombPause = 500;       // between the blast and the removal

// Only the window thread (or the simulator) calls into a Game; nothing here is thread-safe.
//
// A step (a tick, an action, a command) runs until it ends or until the rules wait; then it
// returns a StepStatus that says for what, and the host calls Resume() when the wait is over.
// While a step waits (InStep()), the host calls nothing else that changes the game: it holds
// input and commands back until the step has ended.
class Game {
  public:
    Game(SettingsRecord& settings, GameHost& host, TimerPort& timer);

    // --- Program start and the menu commands ---

    // The start-up steps that concern the game: roll the piece after next, show Idle.
    void Initialise();
    // Clamps the size, sizes the grids, fits the layout, zeroes the counters, empties the
    // well and draws it blank.
    void ResetBoard();
    [[nodiscard]] StepStatus GameGameClick();  // Start, or resume when paused
    void GameStopClick();                      // Stop, in every state
    void GamePauseClick();                     // Pause, or resume when paused
    void AppOnActivate();
    void AppOnDeactivate();

    // --- Input ---

    // Every queued message passes here first; nothing is consumed.
    [[nodiscard]] StepStatus AppMessage(const InputMessage& message);
    // True while the title shows Playing and the timer runs: play input is accepted.
    bool ActivePlay() const;

    // --- The falling piece ---

    [[nodiscard]] StepStatus Timer1Timer();
    [[nodiscard]] StepStatus StepDown();
    enum class Direction { Down, Left, Right };
    void MovePiece(Direction direction);
    void RotatePiece(bool up);
    [[nodiscard]] StepStatus DoAction(KeyAction action);

    // --- Queue, landing and bombs ---

    void RollPiece(Piece& slot);
    [[nodiscard]] StepStatus SpawnPiece();
    void DrawNextPiece();
    // Writes the piece into the well at its position and runs the landing: the bomb or the
    // landing sound, then chain passes, then the next spawn.
    [[nodiscard]] StepStatus LandPiece();

    // --- A step that waits ---

    // Whether a step is waiting to be resumed.
    bool InStep() const { return phase_ != Phase::Idle; }
    // How many pieces have landed since the program started (records checkpoint at each).
    uint64_t LandingCount() const { return landings_; }
    // Goes on with the waiting step after its wait.
    [[nodiscard]] StepStatus Resume();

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
    const JoystickState& joystick() const { return joystick_; }
    RandomSource& random() { return random_; }
    const SettingsRecord& settings() const { return settings_; }

  private:
    // Where a landing stands between its waits. A landing is a short sequence of phases: the
    // bomb's blast, pause, removal and erase sound; then chain passes of scan, erase, settle,
    // pause, redraw, erase sound and counting; then the spawn. Each phase does its part and
    // either names the next one or returns what it waits for. (A state machine rather than
    // coroutines: the state is a handful of plain values that tests and the debugger can
    // see, and nothing outlives the Game.)
    enum class Phase {
        Idle,
        BombBlast,
        BombPause,
        BombRemoval,
        BombRedraw,
        BombEraseSound,
        AfterImpact,
        PassScan,
        PassRedraw,
        PassEraseSound,
        PassCount,
        Spawn,
        GameOverNotice,
    };

    StepStatus RunLanding();
    StepStatus RunPhase();
    void SetState(GameState state);
    void SetCounter(Counter counter, int64_t value);
    void AddToCounter(Counter counter, int64_t amount);
    // Plays an effect while sound is on; true when the step must wait for its end.
    bool PlayEffect(SoundEffect effect, bool synchronous);
    StepStatus PauseFor(int32_t ms);
    StepStatus GameOver();
    void DrawPiece();

    void BombRemoval();
    void ScanPass();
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

    uint64_t landings_ = 0;

    // The landing under way.
    Phase phase_ = Phase::Idle;
    int32_t bombTarget_ = 0;  // the code the bomb landed on
    int32_t passNumber_ = 1;
    bool erased_ = false;  // the last chain pass erased something
    bool fell_ = false;    // ...and cells fell into the gaps
    int64_t passPoints_ = 0;
    int64_t passRuns_ = 0;
};

// Carries a step to its end at once, without waiting for its pauses, sounds or notice: what
// the simulator, the tests and the benchmarks do with every step.
void RunStepToEnd(Game& game, StepStatus status);

// The fall interval after a landing: shorter by a step that depends on the current value.
uint32_t SpedUpInterval(uint32_t interval);

// Points for one run of n equal cells found in chain pass i.
int64_t RunPoints(int64_t n, int64_t pass);

}  // namespace tumbix
