// A game record as it is written: a tumbix-sim script of the options, the well and every event
// the game received, with the clock wherever the game read a new time, checkpoints of the
// counters after each landing and the final board at the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/counters.h"
#include "core/piece.h"
#include "core/settings_record.h"
#include "records/game_event.h"

namespace tumbix {

// The game as it stands just before its Start: what a replay must set up first.
struct RecordStart {
    std::string programVersion;
    std::string startedAt;  // the local date and time, as people read it
    SettingsRecord settings;
    Piece afterNext{};
    int32_t joyRepeat = 0;  // the joystick's pacing counter, carried over from before
    // The player's own keys in force ("Left=A Pause=Q"), told in the header; the record's
    // lines hold what they did (bound keys as "bound CODE"), so a replay does not need them.
    std::string bindings;
    // The day of a daily game ("2026-12-18"), told in the header; empty for any other game.
    std::string daily;
};

// Builds the text of one record. The lines come out through TakeText, to be appended to the
// record's file: a run of ticks is held back until another line follows it, so that it can be
// written as one `tick COUNT`.
class RecordWriter {
  public:
    // The header comments, the options, the well's size, the piece after next and, when the
    // joystick's pacing counter would hold back its next message, the lines that set it.
    void Begin(const RecordStart& start);
    // An event the game has handled. clock: the time its step read, if it read one.
    // msSincePrevious: how long after the previous event it came, for a replay's pace.
    void Event(const GameEvent& event, std::optional<uint32_t> clock, int64_t msSincePrevious);
    // The clock values a daily game's event read, one line each, in the order read: unlike
    // another game's, every read of a daily game takes a value of its own.
    void DailyClocks(const std::vector<uint32_t>& values);
    // The counters after a landing, for a replay to be checked against where the record ends.
    void Checkpoint(const Counters& counters);
    // How the game ended, the final counters and longest chain as comments, then the final
    // board and counters as the lines `tumbix-sim --verify` checks.
    void End(std::string_view how, std::string_view endedAt, const Board& board,
             const Counters& counters, int64_t longestChain);

    // Everything written since the last call, tick run included when flush is true.
    std::string TakeText(bool flush);

  private:
    void FlushTicks();
    void Line(const std::string& text);

    std::string text_;
    uint32_t clock_ = 0;  // what a replay's clock reads now: 0 until a clock line is written
    int32_t pendingTicks_ = 0;
    int64_t pendingTicksDelay_ = 0;
};

// The comment that marks a line of the final state (and of a checkpoint): "#= ".
inline constexpr std::string_view kStateMark = "#= ";

// The comment that marks a header line, "#@ KEY VALUE": what a tool can learn of a game
// without replaying it. The start writes version and well; the end score, longest-chain and
// ended (see RecordWriter::End for why these come last).
inline constexpr std::string_view kHeaderMark = "#@ ";
std::string HeaderLine(std::string_view key, std::string_view value);

}  // namespace tumbix
