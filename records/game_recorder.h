// Follows one game from its Start to its end and writes it as a record: the events the game
// handled, with the clock it read, a checkpoint after every landing and the final board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "records/game_event.h"
#include "records/record_writer.h"

namespace tumbix {

// What the high-score table keeps of a finished game.
struct GameSummary {
    int64_t score = 0;
    int64_t keshi = 0;
    int64_t kazu = 0;
    int64_t longestChain = 0;
    int32_t sizeX = 0;
    int32_t sizeY = 0;
    bool bombs = false;
};

class GameRecorder {
  public:
    // A game is about to start: takes the game as it stands before its Start. bindings: the
    // player's own keys in force, for the header ("Left=A Pause=Q"; empty for none).
    // daily: the day of a daily game ("2026-12-18"), empty for another.
    void Begin(const Game& game, const std::string& programVersion, const std::string& startedAt,
               const std::string& bindings = {}, const std::string& daily = {});
    bool Recording() const { return recording_; }

    // The game has handled an event and its step has ended. clock: the time the step read, if
    // it read one; msSincePrevious: for a replay's pace. True when a piece landed during it:
    // the record's text should then reach the disk.
    // dailyClocks: in a daily game, each value its step read, in order (clock is then unset).
    bool Handled(const Game& game, const GameEvent& event, std::optional<uint32_t> clock,
                 int64_t msSincePrevious, const std::vector<uint32_t>& dailyClocks = {});

    // The game has ended ("game over", "stop", "exit"): writes the end and stops recording.
    GameSummary End(const Game& game, std::string_view how, std::string_view endedAt);

    // The record's text written since the last call (see RecordWriter::TakeText).
    std::string TakeText(bool flush) { return writer_.TakeText(flush); }

  private:
    RecordWriter writer_;
    bool recording_ = false;
    uint64_t landings_ = 0;
    int64_t longestChain_ = 0;
};

}  // namespace tumbix
