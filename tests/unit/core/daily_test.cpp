// The daily game's dates, its clock sequence and its standard options.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/daily.h"

namespace tumbix {
namespace {

// ParseDay and DayText are inverses over days counted from 1970-01-01; 2000-02-29 is accepted
// since 2000 is divisible by 400, while 1900-02-29 is not, and the bad list rejects days before
// the epoch, impossible dates, one-digit fields, other separators and trailing text.
TEST(DailyDate, ReadsAndWritesRealDatesOnly) {
    struct Case {
        const char* text;
        DayNumber day;
    };
    const Case cases[] = {
        {"1970-01-01", 0},     {"2026-12-18", 20805}, {"2000-02-29", 11016},
        {"2026-12-31", 20818}, {"2027-01-01", 20819}, {"9999-12-31", kLastDay},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDay(c.text), c.day) << c.text;
        EXPECT_EQ(DayText(c.day), c.text);
    }
    for (const char* bad :
         {"1969-12-31", "2026-02-29", "1900-02-29", "2026-04-31", "2026-00-10", "2026-12-00",
          "2026-12-1", "2026/12/18", "2026-12-18 ", "-026-12-18", "2026-1a-18", ""}) {
        EXPECT_EQ(ParseDay(bad), std::nullopt) << bad;
    }
}

// DayOfUnixMs floors rather than truncates, so the millisecond before the epoch, -1, belongs to
// day -1, and 20805 days plus one hour is still day 20805.
TEST(DailyDate, UtcDayOfAMomentTurnsAtMidnight) {
    constexpr int64_t kDayMs = 86'400'000;
    EXPECT_EQ(DayOfUnixMs(0), 0);
    EXPECT_EQ(DayOfUnixMs(kDayMs - 1), 0);
    EXPECT_EQ(DayOfUnixMs(kDayMs), 1);
    EXPECT_EQ(DayOfUnixMs(20805 * kDayMs + 3600'000), 20805);
    EXPECT_EQ(DayOfUnixMs(-1), -1);
}

// Each (day, read) pair must give one value below the 86,400,000 milliseconds of a day, the same
// on every call, and the 600 pairs here must all give different values.
TEST(DailyClock, IsATimeOfDayFixedByTheDayAndTheRead) {
    std::set<uint32_t> seen;
    for (DayNumber day : {DayNumber{20805}, DayNumber{20806}, DayNumber{0}}) {
        for (uint32_t read = 0; read < 200; ++read) {
            const uint32_t value = DailyClock(day, read);
            EXPECT_LT(value, 86'400'000u);
            EXPECT_EQ(value, DailyClock(day, read));
            seen.insert(value);
        }
    }
    // Neither the next day nor the next read repeats a value.
    EXPECT_EQ(seen.size(), 600u);
}

// The difference text names one option with the player's value and then the standard one, here
// SizeX although SizeY, Next, Bomb, Level and Wait were changed too; sound, tile design, keys and
// sound files survive UseStandardOptions, and a boolean is shown as 0 or 1.
TEST(DailyOptions, StandardOnesReplaceOnlyWhatShapesPlay) {
    SettingsRecord players;
    players.SizeX = 20;
    players.SizeY = 40;
    players.Next = false;
    players.Bomb = false;
    players.Level = 3;
    players.Wait = 0;
    players.Sound = false;
    players.Bmp = 1;
    players.Key[4] = 9;
    players.GND = "/tmp/land.wav";
    EXPECT_EQ(StandardOptionsDiffer(players), "SizeX 20, the daily game's 8");
    SettingsRecord daily = players;
    UseStandardOptions(daily);
    EXPECT_EQ(StandardOptionsDiffer(daily), "");
    EXPECT_FALSE(daily.Sound);
    EXPECT_EQ(daily.Bmp, 1);
    EXPECT_EQ(daily.Key[4], 9);
    EXPECT_EQ(daily.GND, "/tmp/land.wav");
    daily.Bomb = false;
    EXPECT_EQ(StandardOptionsDiffer(daily), "Bomb 0, the daily game's 1");
}

}  // namespace
}  // namespace tumbix
