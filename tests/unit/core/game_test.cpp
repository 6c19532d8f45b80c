// Whole games played by a random bot through the core's API: the board's invariants hold
// after every step and every game ends.
#include <gtest/gtest.h>

#include <random>

#include "core/board_invariants.h"
#include "core/game.h"
#include "tests/support/quiet_game.h"

namespace tumbix {
namespace {

// Forty games share one Game object: each starts after a random clock value is set, then the bot
// mixes seven keys with timer ticks, and after every step the board must pass
// BoardInvariantViolation and the timer must be on exactly while a game is playing.
TEST(Game, RandomPlayKeepsTheBoardSoundAndEndsEveryGame) {
    SettingsRecord settings;
    settings.Level = 10;  // plenty of bombs
    settings.SizeX = 6;
    QuietHost host;
    PlainTimer timer;
    Game game(settings, host, timer);
    game.Initialise();
    game.ResetBoard();

    std::mt19937 bot(7);
    for (int g = 0; g < 40; ++g) {
        // The host's clock changes before each start and advances by 17 with each action.
        host.clock = static_cast<uint32_t>(bot());
        RunStepToEnd(game, game.GameGameClick());
        ASSERT_EQ(game.State(), GameState::Playing);
        int steps = 0;
        while (game.State() == GameState::Playing) {
            // The cap of 100000 steps turns a game that never ends into a failure instead of a
            // hang.
            ASSERT_LT(++steps, 100000) << "a game that never ends";
            host.clock += 17;
            const int32_t action = static_cast<int32_t>(bot() % 8);
            // Action 7 ticks the timer; 0 to 6 press a key, with 6 falling through to the right
            // arrow.
            if (action == 7) {
                RunStepToEnd(game, game.Timer1Timer());
            } else {
                RunStepToEnd(game, game.AppMessage(InputMessage::Key(action == 0   ? kVkDown
                                                                     : action == 1 ? kVkSpace
                                                                     : action == 2 ? kVkUp
                                                                     : action == 3 ? kVkX
                                                                     : action == 4 ? kVkNumpad5
                                                                     : action == 5 ? kVkLeft
                                                                                   : kVkRight)));
            }
            // No step may be left half done once RunStepToEnd returns.
            ASSERT_FALSE(game.InStep());
            ASSERT_EQ(BoardInvariantViolation(game.board()), "");
            ASSERT_EQ(timer.enabled, game.State() == GameState::Playing);
        }
        // The host must be told of each game over exactly once.
        EXPECT_EQ(host.gameOvers, g + 1);
        // With SizeX 6 this checks column (6 - 1) / 2 = 2 of row 0, which must be filled when the
        // game ends.
        EXPECT_NE(game.board().GetCell((settings.SizeX - 1) / 2, 0), kEmpty);
    }
}

// Dropping with DropAll until the game ends leaves a nonzero Kazu counter; GameStopClick after the
// end must still reset it to 00000 and empty the cell at (3, 24) in the bottom row of the default
// 8 by 25 well.
TEST(Game, StopAfterGameOverStillClearsBoardAndCounters) {
    SettingsRecord settings;
    QuietHost host;
    PlainTimer timer;
    Game game(settings, host, timer);
    game.Initialise();
    game.ResetBoard();
    RunStepToEnd(game, game.GameGameClick());
    while (game.State() == GameState::Playing) {
        RunStepToEnd(game, game.DoAction(KeyAction::DropAll));
    }
    EXPECT_NE(game.counters().Text(Counter::Kazu), "00000");
    game.GameStopClick();
    EXPECT_EQ(game.counters().Text(Counter::Kazu), "00000");
    EXPECT_EQ(game.board().GetCell(3, 24), kEmpty);
}

}  // namespace
}  // namespace tumbix
