// The daily games' results: the first finished game of a day is its result, later ones
// practice; the streak of days; the file's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/daily_results.h"

namespace tumbix {
namespace {

constexpr DayNumber kToday = 20805;  // 2026-12-18

TEST(DailyResults, FirstFinishedGameOfADayIsItsResultLaterOnesPractice) {
    DailyResults results;
    EXPECT_EQ(results.Enter(kToday, {120, 2, "a.tsim"}), DailyStanding::Result);
    EXPECT_EQ(results.Enter(kToday, {90, 1, "b.tsim"}), DailyStanding::Practice);
    EXPECT_EQ(results.Enter(kToday, {300, 4, "c.tsim"}), DailyStanding::Practice);
    EXPECT_EQ(results.Enter(kToday, {300, 3, "d.tsim"}), DailyStanding::Practice);
    EXPECT_EQ(results.Enter(kToday - 1, {10, 0, "e.tsim"}), DailyStanding::Result);
    const DailyDay* today = results.Find(kToday);
    ASSERT_NE(today, nullptr);
    // A better practice does not replace the result.
    EXPECT_EQ(today->result, (DailyGame{120, 2, "a.tsim"}));
    EXPECT_EQ(today->bestPractice, (DailyGame{300, 4, "c.tsim"}));
    EXPECT_EQ(today->practices, 3);
    ASSERT_EQ(results.Days().size(), 2u);
    EXPECT_EQ(results.Days()[0].day, kToday);  // the newest first
    EXPECT_EQ(results.Records(), (std::vector<std::string>{"a.tsim", "c.tsim", "e.tsim"}));
    EXPECT_EQ(results.Find(kToday + 1), nullptr);
}

TEST(DailyResults, OnlyAGameOverOrAStopFinishesADailyGame) {
    EXPECT_TRUE(DailyGameFinished("game over"));
    EXPECT_TRUE(DailyGameFinished("stop"));
    EXPECT_FALSE(DailyGameFinished("exit"));
    EXPECT_FALSE(DailyGameFinished(""));
}

TEST(DailyResults, StreakCountsConsecutiveDaysWithAResult) {
    DailyResults results;
    // Played three days ago, then the two days before today; a gap before that.
    for (DayNumber day : {kToday - 6, kToday - 3, kToday - 2, kToday - 1}) {
        results.Enter(day, {1, 0, ""});
    }
    struct Case {
        DayNumber today;
        int64_t streak;
    };
    const Case before[] = {
        {kToday, 3},      // today not played yet: the streak still stands
        {kToday - 1, 3},  //
        {kToday - 2, 2},  //
        {kToday - 4, 0},  // the day after the gap, played nothing: yesterday had none either
        {kToday - 5, 1},  // the day after a single day played
        {kToday + 1, 0},  // a whole day without a result ends it
    };
    for (const Case& c : before) {
        EXPECT_EQ(results.Streak(c.today), c.streak) << DayText(c.today);
    }
    results.Enter(kToday, {5, 1, ""});
    EXPECT_EQ(results.Streak(kToday), 4);
    EXPECT_EQ(results.Streak(kToday + 1), 4);
    EXPECT_EQ(results.Streak(kToday + 2), 0);
}

TEST(DailyResultsFile, KeepsEveryDayAcrossWritingAndReading) {
    DailyResults results;
    results.Enter(kToday, {120, 2, "2026-12-18_09-00-00.tsim"});
    results.Enter(kToday, {300, 4, "2026-12-18_10-00-00.tsim"});
    results.Enter(kToday, {20, 0, "2026-12-18_11-00-00.tsim"});
    results.Enter(kToday - 30, {7, 0, ""});
    const std::string text = FormatDailyResults(results);
    EXPECT_EQ(text,
              "# Tumbix daily games: date, result or practice, score, longest chain, record[, "
              "practices]\n"
              "2026-12-18\tresult\t120\t2\t2026-12-18_09-00-00.tsim\n"
              "2026-12-18\tpractice\t300\t4\t2026-12-18_10-00-00.tsim\t2\n"
              "2026-11-18\tresult\t7\t0\t\n");
    const DailyResultsFile read = ParseDailyResults(text);
    EXPECT_TRUE(read.skipped.empty());
    EXPECT_EQ(FormatDailyResults(read.results), text);
    EXPECT_EQ(read.results.Find(kToday)->practices, 2);
    // A day read back goes on as it was: the next game is practice.
    DailyResults more = read.results;
    EXPECT_EQ(more.Enter(kToday, {1, 0, ""}), DailyStanding::Practice);
    EXPECT_EQ(more.Enter(kToday - 29, {1, 0, ""}), DailyStanding::Result);
}

TEST(DailyResultsFile, SkipsAndNamesLinesItCannotRead) {
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"2026-12-18\tresult\t1\t0", "expected a date, result and 3 fields or practice and 4"},
        {"2026-12-18\tpractice\t1\t0\tx.tsim", "expected a date, result and 3 fields"},
        {"2026-12-18\tbest\t1\t0\tx.tsim", "expected a date, result and 3 fields"},
        {"2026-02-30\tresult\t1\t0\tx.tsim", "the date is not YYYY-MM-DD"},
        {"2026-12-18\tresult\t-1\t0\tx.tsim", "a score, chain or count is not a number"},
        {"2026-12-18\tresult\t1\t0\t../x.tsim", "the record no plain name"},
        {"2026-12-18\tpractice\t1\t0\tx.tsim\tmany", "a score, chain or count is not a number"},
    };
    for (const Case& c : cases) {
        const DailyResultsFile read = ParseDailyResults(
            std::string("# header\n2026-12-17\tresult\t5\t1\ty.tsim\n") + c.line + "\n");
        ASSERT_EQ(read.skipped.size(), 1u) << c.line;
        EXPECT_EQ(read.skipped[0].rfind("line 3: ", 0), 0u) << read.skipped[0];
        EXPECT_NE(read.skipped[0].find(c.why), std::string::npos) << read.skipped[0];
        EXPECT_EQ(read.results.Days().size(), 1u) << c.line;  // the good line stays
    }
    const DailyResultsFile twice =
        ParseDailyResults("2026-12-18\tresult\t5\t1\ty.tsim\n2026-12-18\tresult\t9\t1\tz.tsim\n");
    ASSERT_EQ(twice.skipped.size(), 1u);
    EXPECT_EQ(twice.skipped[0], "line 2: a second result for 2026-12-18");
    EXPECT_EQ(twice.results.Find(kToday)->result->score, 5);
}

}  // namespace
}  // namespace tumbix
