// The daily game's results as a front end keeps them: what a finished daily game counts as,
// and what its game-over notice says of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/daily_results.h"
#include "records/game_recorder.h"
#include "session/session.h"

namespace tumbix {

// A game's record has closed (RecordSink::Close, with how it ended): a finished daily game
// enters the results of its day, under its record's name. Nothing for another game, or for a
// daily game the program's closing cut short.
std::optional<DailyStanding> EnterDailyGame(DailyResults& results, const Session& session,
                                            const GameSummary& summary, std::string_view ended,
                                            std::string record);

// The game has just ended in a game over: what it will count as once its record closes, if it
// is a daily game (the notice comes before the record's end).
std::optional<DailyStanding> StandingOfEndingGame(const DailyResults& results,
                                                  const Session& session);

}  // namespace tumbix
