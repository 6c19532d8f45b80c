// Recording a game as it is played.
#include "records/game_recorder.h"

#include <algorithm>

namespace tumbix {

void GameRecorder::Begin(const Game& game, const std::string& programVersion,
                         const std::string& startedAt, const std::string& bindings,
                         const std::string& daily) {
    // A fresh writer drops anything left from an earlier game's record.
    writer_ = RecordWriter();
    RecordStart start;
    start.bindings = bindings;
    start.daily = daily;
    start.programVersion = programVersion;
    start.startedAt = startedAt;
    // The settings, the piece after next and the joystick repeat are taken before Start, so that a
    // replay can begin from the same state.
    start.settings = game.settings();
    start.afterNext = game.queue().afterNext;
    start.joyRepeat = game.joystick().JoyRepeat;
    writer_.Begin(start);
    recording_ = true;
    // The baseline lets the first Handled call detect the first landing.
    landings_ = game.LandingCount();
    longestChain_ = 0;
}

bool GameRecorder::Handled(const Game& game, const GameEvent& event, std::optional<uint32_t> clock,
                           int64_t msSincePrevious, const std::vector<uint32_t>& dailyClocks) {
    if (!recording_) {
        return false;
    }
    // The daily clocks are handed to the writer before the event itself.
    writer_.DailyClocks(dailyClocks);
    writer_.Event(event, clock, msSincePrevious);
    // The chain counter can fall back, so the longest chain is the largest value seen after any
    // step.
    longestChain_ = std::max(longestChain_, game.counters().Value(Counter::Rensa));
    // A checkpoint is written only when the landing count has changed since the last step, and
    // true then tells the caller to save.
    if (game.LandingCount() == landings_) {
        return false;
    }
    landings_ = game.LandingCount();
    writer_.Checkpoint(game.counters());
    return true;
}

GameSummary GameRecorder::End(const Game& game, std::string_view how, std::string_view endedAt) {
    const Counters& c = game.counters();
    // The end is written whether or not recording is on.
    writer_.End(how, endedAt, game.board(), c, longestChain_);
    recording_ = false;
    GameSummary summary;
    summary.score = c.Value(Counter::Score);
    summary.keshi = c.Value(Counter::Keshi);
    summary.kazu = c.Value(Counter::Kazu);
    summary.longestChain = longestChain_;
    summary.sizeX = game.settings().SizeX;
    summary.sizeY = game.settings().SizeY;
    summary.bombs = game.settings().Bomb;
    return summary;
}

}  // namespace tumbix
