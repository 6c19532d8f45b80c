// The daily game: its UTC date, the clock values every reseed of that day's game reads, and the
// standard options it is played with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings_record.h"

namespace tumbix {

// A day as the number of days since 1970-01-01 (UTC): what a streak counts and a record keeps.
using DayNumber = int64_t;

// The days a daily game may be of: 1970-01-01 to 9999-12-31, so that a date always has four
// digits for its year.
inline constexpr DayNumber kFirstDay = 0;
inline constexpr DayNumber kLastDay = 2932896;

// "YYYY-MM-DD" as a day, strictly: four, two and two digits, a real date inside the days above.
std::optional<DayNumber> ParseDay(std::string_view text);
// The day as "YYYY-MM-DD".
std::string DayText(DayNumber day);
// The UTC day of a moment given in ms since 1970-01-01 UTC.
DayNumber DayOfUnixMs(int64_t unixMs);

// The value the read-th clock read (0 the first) of the day's game returns: a time of day in
// ms, the same for every player, different from day to day.
uint32_t DailyClock(DayNumber day, uint32_t read);

// The options a daily game is played with, whatever the player's own: the well, the next
// piece, the bombs, their odds and the chain pause at their defaults. Keys and sounds stay.
void UseStandardOptions(SettingsRecord& settings);
// The first option that differs from the daily game's ("Level 50, the daily game's 100");
// empty when they are the standard ones.
std::string StandardOptionsDiffer(const SettingsRecord& settings);

}  // namespace tumbix
