// What the desktop's files and the page's storage agree on: the records' names, which of them
// are kept, and the high-score table's cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/high_score_cells.h"
#include "records/record_files.h"

namespace tumbix {
namespace {

TEST(RecordName, IsTheStartWithoutSpacesOrColonsNumberedFromTheSecond) {
    const struct {
        const char* started;
        int n;
        const char* name;
    } cases[] = {
        {"2026-12-17 09:05:03", 1, "2026-12-17_09-05-03.tsim"},
        {"2026-12-17 09:05:03", 2, "2026-12-17_09-05-03-2.tsim"},
        {"2026-12-17 23:59:59", 12, "2026-12-17_23-59-59-12.tsim"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordName(c.started, c.n), c.name) << c.started << " " << c.n;
    }
}

HighScore Named(const std::string& record) {
    HighScore row;
    row.record = record;
    return row;
}

TEST(RecordsToDrop, KeepsTheTablesRecordsAndTheNewestOthers) {
    const std::vector<std::string> names = {"2026-01-01_00-00-00.tsim", "2026-01-02_00-00-00.tsim",
                                            "2026-01-03_00-00-00.tsim", "2026-01-04_00-00-00.tsim",
                                            "2026-01-05_00-00-00.tsim"};
    const std::vector<HighScore> table = {Named("2026-01-01_00-00-00.tsim"), Named("gone.tsim")};
    const struct {
        size_t keep;
        std::vector<std::string> dropped;
    } cases[] = {
        // The oldest is the table's and stays whatever the count; the others go oldest first.
        {0,
         {"2026-01-02_00-00-00.tsim", "2026-01-03_00-00-00.tsim", "2026-01-04_00-00-00.tsim",
          "2026-01-05_00-00-00.tsim"}},
        {2, {"2026-01-02_00-00-00.tsim", "2026-01-03_00-00-00.tsim"}},
        {4, {}},
        {50, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordsToDrop(names, table, c.keep), c.dropped) << "keep " << c.keep;
    }
}

TEST(RecordsToDrop, KeepsFiftyByDefault) {
    std::vector<std::string> names;
    for (int n = 1; n <= 53; ++n) {
        names.push_back(RecordName("2026-01-01 00:00:00", n));
    }
    const std::vector<std::string> dropped = RecordsToDrop(names, {Named(names[1])});
    EXPECT_EQ(dropped, (std::vector<std::string>{names[0], names[2]}));
}

TEST(HighScoreCells, ShowEachFieldAsTheTableDoes) {
    HighScore row;
    row.game = {1234, 56, 789, 3, 10, 30, true};
    row.date = "2026-12-17 09:05:03";
    row.record = "2026-12-17_09-05-03.tsim";
    const HighScoreCells shown = CellsOf(0, row, true);
    EXPECT_EQ(shown, (HighScoreCells{"1", "01234", "00056", "00789", "03", "10×30", "あり",
                                     "2026-12-17 09:05:03", "済"}));
    row.game = {123456, 0, 99999, 12, 1, 50, false};
    const HighScoreCells wide = CellsOf(9, row, false);
    EXPECT_EQ(wide, (HighScoreCells{"10", "123456", "00000", "99999", "12", "1×50", "なし",
                                    "2026-12-17 09:05:03", "未検証"}));
    // A sign counts in the width, as the zero-padded fields of a C format count it.
    row.game = {-5, -123456, 7, -1, 1, 50, false};
    const HighScoreCells negative = CellsOf(0, row, true);
    EXPECT_EQ(negative[1], "-0005");
    EXPECT_EQ(negative[2], "-123456");
    EXPECT_EQ(negative[3], "00007");
    EXPECT_EQ(negative[4], "-1");
    // Only the words are translated: the bombs and the verification.
    for (size_t c = 0; c < kHighScoreColumns; ++c) {
        EXPECT_EQ(WordColumn(c), c == 6 || c == 8) << c;
    }
    EXPECT_STREQ(kHighScoreHeaders[kHighScoreDateColumn], "日付");
}

}  // namespace
}  // namespace tumbix
