// The speed-up of every landing, run points and the counters' texts.
#include <gtest/gtest.h>

#include "core/counters.h"
#include "core/game.h"

namespace tumbix {
namespace {

// The interval shrinks by 9 above 350, by 7 from 251 to 350, by 4 from 201 to 250, by 3 from 101
// to 200 and by 1 from 11 to 100, and stays the same at 10 or below; each bound is tested from
// both sides.
TEST(Rules, IntervalSpeedUpAtEveryBound) {
    const std::pair<uint32_t, uint32_t> table[] = {
        {1000000, 999991}, {500, 491}, {351, 342}, {350, 343}, {251, 244}, {250, 246}, {201, 197},
        {200, 197},        {101, 98},  {100, 99},  {11, 10},   {10, 10},   {1, 1}};
    for (auto [before, after] : table) {
        EXPECT_EQ(SpedUpInterval(before), after) << before;
    }
}

// A run of 2 scores nothing, a run of 7 scores the same as a run of 6, and a later pass scores
// more for the same length.
TEST(Rules, RunPointsByLengthAndPass) {
    struct Row {
        int64_t n;
        int64_t pass1, pass2, pass3;
    };
    const Row table[] = {{2, 0, 0, 0},   {3, 1, 4, 9},   {4, 4, 8, 18},
                         {5, 6, 12, 27}, {6, 8, 20, 45}, {7, 8, 20, 45}};
    for (const Row& r : table) {
        EXPECT_EQ(RunPoints(r.n, 1), r.pass1) << r.n;
        EXPECT_EQ(RunPoints(r.n, 2), r.pass2) << r.n;
        EXPECT_EQ(RunPoints(r.n, 3), r.pass3) << r.n;
    }
}

// Score and Kazu pad to five digits and Rensa to two, and a longer number is printed in full
// rather than cut; 5000000000 needs more than 32 bits.
TEST(Counters, TextsHaveLeadingZerosToTheirWidthAndGrowPastIt) {
    EXPECT_EQ(Counters::Format(Counter::Score, 0), "00000");
    EXPECT_EQ(Counters::Format(Counter::Kazu, 42), "00042");
    EXPECT_EQ(Counters::Format(Counter::Score, 100002), "100002");
    EXPECT_EQ(Counters::Format(Counter::Rensa, 3), "03");
    EXPECT_EQ(Counters::Format(Counter::Rensa, 123), "123");
    EXPECT_EQ(Counters::Format(Counter::Keshi, 5000000000), "5000000000");
}

// Set returns true only when the text changes, so setting 2 twice reports a change once.
TEST(Counters, SetReportsOnlyAChangedText) {
    Counters counters;
    EXPECT_EQ(counters.Text(Counter::Rensa), "00");
    EXPECT_FALSE(counters.Set(Counter::Rensa, 0));
    EXPECT_TRUE(counters.Set(Counter::Rensa, 2));
    EXPECT_FALSE(counters.Set(Counter::Rensa, 2));
    EXPECT_EQ(counters.Value(Counter::Rensa), 2);
}

}  // namespace
}  // namespace tumbix
