// The high-score file: reading hand-edited and broken files, the table's order, and entering
// a new game.
#include <gtest/gtest.h>

#include <string>

#include "records/high_scores.h"

namespace tumbix {
namespace {

HighScore Row(int64_t score, const std::string& date, const std::string& record = "a.tsim") {
    HighScore row;
    row.game = {score, score / 2, 10, 1, 8, 25, true};
    row.date = date;
    row.record = record;
    return row;
}

std::string Line(const std::string& fields) {
    std::string line = fields;
    for (char& c : line) {
        c = c == '|' ? '\t' : c;
    }
    return line + "\n";
}

TEST(HighScoreFile, BadLinesAreSkippedAndNamedTheRestKept) {
    const std::string good1 = Line("120|60|30|2|8|25|1|2026-12-01 10:00:00|g1.tsim");
    const std::string good2 = Line("300|90|44|3|10|30|0|2026-12-02 11:30:00|g2.tsim");
    const std::string text =
        "# a comment\n\n" + good1 + Line("12|6|3|1|8|25|1|2026-12-01 10:00:00") +  // 8 fields
        Line("x|6|3|1|8|25|1|2026-12-01 10:00:00|g.tsim") +                        // not a number
        Line("-5|6|3|1|8|25|1|2026-12-01 10:00:00|g.tsim") +                       // negative
        Line("5|6|3|1|8|25|2|2026-12-01 10:00:00|g.tsim") +                        // bombs 2
        Line("5|6|3|1|8|25|1|1 Dec 2026|g.tsim") +                                 // date
        Line("5|6|3|1|8|25|1|2026-12-01 10:00:00|../g.tsim") +                     // a path
        // A game whose record could not be kept: its score without a replay.
        Line("5|6|3|1|8|25|1|2026-12-01 10:00:00|") + "\xff\xfe garbage \x01\n" + good2;
    const HighScoreFile file = ParseHighScores(text);
    ASSERT_EQ(file.rows.size(), 3u);
    EXPECT_EQ(file.rows[0].game.score, 300);  // rank order, whatever the file's order
    EXPECT_EQ(file.rows[0].record, "g2.tsim");
    EXPECT_EQ(file.rows[1].game.sizeX, 8);
    EXPECT_TRUE(file.rows[1].game.bombs);
    EXPECT_EQ(file.rows[2].game.score, 5);
    EXPECT_EQ(file.rows[2].record, "");
    ASSERT_EQ(file.skipped.size(), 7u);
    EXPECT_EQ(file.skipped[0].rfind("line 4: ", 0), 0u) << file.skipped[0];
    EXPECT_EQ(file.skipped[6].rfind("line 11: ", 0), 0u) << file.skipped[6];
    // What is written back holds the good rows only.
    EXPECT_EQ(ParseHighScores(FormatHighScores(file.rows)).rows.size(), 3u);
    EXPECT_TRUE(ParseHighScores(FormatHighScores(file.rows)).skipped.empty());
}

TEST(HighScoreFile, WritesAndReadsBackEveryField) {
    HighScore row = Row(987654321, "2026-12-16 23:59:59", "2026-12-16_23-59-59.tsim");
    row.game = {987654321, 1234, 5678, 9, 80, 50, false};
    const HighScoreFile file = ParseHighScores(FormatHighScores({row}));
    ASSERT_EQ(file.rows.size(), 1u);
    const GameSummary& g = file.rows[0].game;
    EXPECT_EQ(g.score, 987654321);
    EXPECT_EQ(g.keshi, 1234);
    EXPECT_EQ(g.kazu, 5678);
    EXPECT_EQ(g.longestChain, 9);
    EXPECT_EQ(g.sizeX, 80);
    EXPECT_EQ(g.sizeY, 50);
    EXPECT_FALSE(g.bombs);
    EXPECT_EQ(file.rows[0].date, "2026-12-16 23:59:59");
    EXPECT_EQ(file.rows[0].record, "2026-12-16_23-59-59.tsim");
}

TEST(HighScoreTable, TenBestByScoreTheEarlierFirstOnTies) {
    std::vector<HighScore> rows;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(
            EnterHighScore(rows, Row(100 * (i + 1), "2026-12-01 10:00:0" + std::to_string(i))));
    }
    EXPECT_EQ(rows.front().game.score, 1000);
    EXPECT_EQ(rows.back().game.score, 100);
    // A later game with an equal score ranks after the earlier one.
    EXPECT_EQ(EnterHighScore(rows, Row(500, "2026-12-02 09:00:00", "tie.tsim")), 6u);
    EXPECT_EQ(rows[5].game.score, 500);
    EXPECT_EQ(rows[6].record, "tie.tsim");
    EXPECT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.back().game.score, 200) << "the last one fell out";
    // Below the tenth: not entered, nothing changes.
    EXPECT_FALSE(EnterHighScore(rows, Row(150, "2026-12-03 09:00:00")));
    EXPECT_EQ(rows.size(), 10u);
    // A hand-edited file with more than ten rows keeps the best ten.
    std::vector<HighScore> many;
    for (int i = 0; i < 12; ++i) {
        many.push_back(Row(i, "2026-12-01 10:00:00"));
    }
    EXPECT_EQ(ParseHighScores(FormatHighScores(many)).rows.size(), 10u);
}

}  // namespace
}  // namespace tumbix
