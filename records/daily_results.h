// The player's daily games: each day's result (the first daily game of the day that finished),
// its best practice game after it, and the streak of days played, as their file keeps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/daily.h"

namespace tumbix {

// The days a file keeps, the newest; far more than any streak a table shows.
inline constexpr size_t kDailyDaysKept = 3660;

// One finished daily game as the file keeps it.
struct DailyGame {
    int64_t score = 0;
    int64_t longestChain = 0;
    std::string record;  // the record's file name in the games folder; empty when unrecorded

    friend bool operator==(const DailyGame&, const DailyGame&) = default;
};

struct DailyDay {
    DayNumber day = 0;
    std::optional<DailyGame> result;
    std::optional<DailyGame> bestPractice;  // by Score, then longest chain; the earlier on a tie
    int64_t practices = 0;                  // practice games finished that day
};

// What a finished daily game counts as.
enum class DailyStanding { Result, Practice };

// Whether a daily game that ended so ("game over", "stop", "exit") is finished: the program
// closing in the middle of one leaves the day open.
bool DailyGameFinished(std::string_view ended);

struct DailyResultsFile;
DailyResultsFile ParseDailyResults(std::string_view text);

class DailyResults {
  public:
    // A daily game of `day` has finished: the first of its day is the day's result, every later
    // one practice (kept if it is the day's best).
    DailyStanding Enter(DayNumber day, const DailyGame& game);
    // The day's games, if any finished.
    const DailyDay* Find(DayNumber day) const;
    // Every day played, the newest first.
    const std::vector<DailyDay>& Days() const { return days_; }
    // The days in a row with a result that end today, or yesterday while today has none yet
    // (the streak goes on until a whole day passes without one).
    int64_t Streak(DayNumber today) const;
    // The records the file names: a store keeps them.
    std::vector<std::string> Records() const;

  private:
    friend DailyResultsFile ParseDailyResults(std::string_view text);
    // The day's entry, made in its place (the newest first) if it is new.
    DailyDay& Day(DayNumber day);

    std::vector<DailyDay> days_;
};

struct DailyResultsFile {
    DailyResults results;
    std::vector<std::string> skipped;  // "line N: reason" for each line that could not be read
};

// Reads the file's text: one game a line, "DATE<TAB>result|practice<TAB>SCORE<TAB>CHAIN<TAB>
// RECORD" and for practice "<TAB>COUNT" after. Lines that cannot be read are skipped and named.
DailyResultsFile ParseDailyResults(std::string_view text);
// The file's text for the results: the newest kDailyDaysKept days.
std::string FormatDailyResults(const DailyResults& results);

}  // namespace tumbix
