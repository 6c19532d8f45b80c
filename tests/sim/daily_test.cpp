// Daily games through the simulator: the day alone decides the pieces, whatever the player
// does and whatever the script's clock and options, and a wrong date is a malformed line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "session/script_runner.h"

namespace tumbix {
namespace {

struct SimRun {
    int status = 0;
    std::string out;
    std::string err;
};

SimRun Simulate(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    SimRun run;
    run.status = RunScript(in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The script of one daily game: before it, a game and options of the player's; in it, the
// first `count` pieces dropped into the columns `columns` names in turn, a dump after each.
std::string DailyScript(const std::string& date, const std::string& before,
                        const std::vector<int>& columns, int count) {
    std::string script = before + "daily " + date + "\ndump\n";
    for (int i = 0; i < count; ++i) {
        const int column = columns[static_cast<size_t>(i) % columns.size()];
        // From the spawn column 3 of the standard well: left or right, then Space to the floor.
        for (int c = 3; c > column; --c) {
            script += "key 37\n";
        }
        for (int c = 3; c < column; ++c) {
            script += "key 39\n";
        }
        script += "tick 2\nkey 32\ndump\n";
    }
    return script;
}

// The falling piece of each dump ("A B C"), in order: the pieces as the game rolled them.
std::vector<std::string> PiecesOf(const std::string& trace) {
    std::vector<std::string> pieces;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("piece ", 0) == 0) {
            std::istringstream words(line.substr(6));
            std::string x, y, a, b, c;
            words >> x >> y >> a >> b >> c;
            pieces.push_back(a + ' ' + b + ' ' + c);
        }
    }
    return pieces;
}

TEST(SimDaily, SameDateRollsTheSameFirstTenPiecesWhateverTheInputs) {
    const SimRun a = Simulate(DailyScript("2026-12-18", "", {0, 1, 2, 3, 4, 5, 6, 7}, 10));
    const SimRun b = Simulate(
        DailyScript("2026-12-18", "clock 4242\nstart\nkey 32\nstop\nset Level 3\nsize 5 22\n",
                    {7, 5, 3, 1}, 10));
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    const std::vector<std::string> pieces = PiecesOf(a.out);
    ASSERT_EQ(pieces.size(), 11u);  // the first, then one after each of ten drops
    EXPECT_EQ(PiecesOf(b.out), pieces);
    // Different inputs did play differently.
    EXPECT_NE(a.out, b.out);

    const SimRun other = Simulate(DailyScript("2026-12-19", "", {0, 1, 2, 3, 4, 5, 6, 7}, 10));
    const std::vector<std::string> otherPieces = PiecesOf(other.out);
    ASSERT_EQ(otherPieces.size(), 11u);
    EXPECT_NE(std::vector(otherPieces.begin(), otherPieces.begin() + 10),
              std::vector(pieces.begin(), pieces.begin() + 10));
}

TEST(SimDaily, DateThatIsNoDayIsMalformed) {
    for (const char* date : {"2026-2-18", "2026-02-29", "2026-13-01", "20261218", "1969-12-31",
                             "2026-12-18x", "+026-12-18"}) {
        const SimRun run = Simulate(std::string("start\ndaily ") + date + "\n");
        EXPECT_EQ(run.status, 2) << date;
        EXPECT_EQ(run.err,
                  "error: line 2: expected a date YYYY-MM-DD, got '" + std::string(date) + "'\n");
    }
    EXPECT_EQ(Simulate("daily\n").status, 2);
    EXPECT_EQ(Simulate("daily 2028-02-29\n").status, 0);  // a leap day is a day
}

}  // namespace
}  // namespace tumbix
