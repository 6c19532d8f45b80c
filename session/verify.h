// Checking a game record: replay it and compare where the game ends with what its last lines
// state.
#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "records/game_recorder.h"
#include "records/high_scores.h"
#include "records/record_reader.h"
#include "session/headless.h"

namespace tumbix {

struct VerifyResult {
    int status = 0;       // 0 the game ends as stated, 1 it does not, 2 a malformed line
    std::string message;  // one line: what was checked, or why it failed
    // With status 0: the game as its replay ends (what a table row of it must show) and when
    // the record says it started.
    GameSummary game;
    std::string startedAt;
};

// Reads the record (only what a record can hold), replays it through a session as the window
// replays it, without pauses or pace, then compares the board rows and the counters stated by
// the record's last block of "#= " lines with the game's own, and what its "#@ " lines say of
// the game (the well, the score, the longest chain, how it ended) with what the replay did.
VerifyResult VerifyRecord(std::istream& in);
VerifyResult VerifyRecord(std::string_view record);
// The same for a record already read. When stopAsked answers true the replay ends where it
// is and the result is a refusal that says so.
VerifyResult VerifyReplay(ReplayScript script, const StopAsked& stopAsked = {});

// Whether a high-score row shows the game its record replays to (result of VerifyReplay):
// the record verifies, and every field the row shows is the replay's, its date the record's
// start. A forged row over a real record is no verified row.
bool RowShowsReplay(const HighScore& row, const VerifyResult& result);

}  // namespace tumbix
