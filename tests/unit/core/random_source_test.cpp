// The random source and the rolls that fill the queue.
#include <gtest/gtest.h>

#include "core/random_source.h"

namespace tumbix {
namespace {

// Reseed(0) followed by one draw leaves seed 1, so each draw sets seed to seed * 134775813 + 1 and
// returns the upper 32 bits of seed * n; with n of 2^31 that is seed >> 1, here 134775814 >> 1 for
// the second draw.
TEST(RandomSource, DrawAdvancesTheSeedThenScalesItsUpperBits) {
    RandomSource random;
    random.Reseed(0);
    EXPECT_EQ(random.Draw(1u << 31), 0u);  // seed 1
    EXPECT_EQ(random.Seed(), 1u);
    EXPECT_EQ(random.Draw(1u << 31), 134775814u >> 1);
    random.Reseed(0xFFFFFFFFu);
    random.Draw(7);
    EXPECT_EQ(random.Seed(), 0xFFFFFFFFu * 134775813u + 1u) << "wraps modulo 2^32";
}

// A bound of 0 must give 0 every time, and draws in between must not break the bound of 21.
TEST(RandomSource, DrawStaysBelowNAndGivesZeroForZero) {
    RandomSource random;
    random.Reseed(12345);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LT(random.Draw(21), 21u);
        EXPECT_EQ(random.Draw(0), 0u);
    }
}

// Two sources reseeded with the same value must draw the same 50 values.
TEST(RandomSource, SameSeedSameSequence) {
    RandomSource a;
    RandomSource b;
    a.Reseed(86399999);
    b.Reseed(86399999);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.Draw(100), b.Draw(100));
    }
}

}  // namespace
}  // namespace tumbix
