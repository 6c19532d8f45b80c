// Entering a finished daily game into the day's results.
#include "session/daily_entry.h"

namespace tumbix {

// Enters a result only when the session names a daily day and ended counts as a finished game;
// otherwise nothing is entered and nullopt is returned.
std::optional<DailyStanding> EnterDailyGame(DailyResults& results, const Session& session,
                                            const GameSummary& summary, std::string_view ended,
                                            std::string record) {
    const std::optional<DayNumber> day = session.DailyDay();
    if (!day || !DailyGameFinished(ended)) {
        return std::nullopt;
    }
    // The standing returned is whatever DailyResults::Enter decides for that day; the record's
    // text moves into the entry beside the score and the longest chain.
    return results.Enter(*day, {summary.score, summary.longestChain, std::move(record)});
}

std::optional<DailyStanding> StandingOfEndingGame(const DailyResults& results,
                                                  const Session& session) {
    const std::optional<DayNumber> day = session.DailyDay();
    if (!day) {
        return std::nullopt;
    }
    // A day that already holds a result makes this game practice; a day not found, or found
    // without a result, gives Result.
    const DailyDay* played = results.Find(*day);
    return played != nullptr && played->result ? DailyStanding::Practice : DailyStanding::Result;
}

}  // namespace tumbix
