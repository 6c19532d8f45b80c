// The daily game's dates, clock sequence and options.
#include "core/daily.h"

#include <array>

#include "core/decimal.h"

namespace tumbix {

namespace {

// The proleptic Gregorian calendar to and from a day count, in eras of 400 years (the
// well-known days_from_civil and civil_from_days).
DayNumber DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February are counted as the end of the previous year, so each computed year
    // starts on 1 March and any leap day falls at its end.
    y -= m <= 2 ? 1 : 0;
    // The 399 offset makes the division round down for negative years as well.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // The day of the year counts from 1 March. March 1 gives (153*0+2)/5 + 0 = 0, and January 1
    // gives (153*10+2)/5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t y;
    int64_t m;
    int64_t d;
};

Civil CivilFromDays(DayNumber z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// This rejects a leading '-', which ParseDecimal alone would accept, so a date part can only be
// plain digits. Empty text still fails inside ParseDecimal.
std::optional<int32_t> Digits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    return ParseDecimal(text);
}

std::string Padded(int64_t value, size_t width) {
    std::string text = std::to_string(value);
    // Text already at least width long is kept whole.
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

// SplitMix64's finaliser: every bit of the day and the read's number moves every bit of the
// value, so neighbouring days and reads share nothing a player could see.
uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint32_t kMsPerDay = 86'400'000;

}  // namespace

std::optional<DayNumber> ParseDay(std::string_view text) {
    // The length must be exactly 10, with the hyphens at positions 4 and 7.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int32_t> y = Digits(text.substr(0, 4));
    const std::optional<int32_t> m = Digits(text.substr(5, 2));
    const std::optional<int32_t> d = Digits(text.substr(8, 2));
    // Only rough bounds are checked here. A day 31 in a 30-day month passes this test and is
    // caught by the round trip below.
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) {
        return std::nullopt;
    }
    const DayNumber day = DaysFromCivil(*y, *m, *d);
    // 2026-02-30 would count on into March: only a date that comes back as itself is one.
    const Civil back = CivilFromDays(day);
    // The range test also rejects years the four digits allow but the day range does not, such as
    // year 0000, which comes out before kFirstDay.
    if (back.m != *m || back.d != *d || day < kFirstDay || day > kLastDay) {
        return std::nullopt;
    }
    return day;
}

std::string DayText(DayNumber day) {
    const Civil c = CivilFromDays(day);
    return Padded(c.y, 4) + '-' + Padded(c.m, 2) + '-' + Padded(c.d, 2);
}

DayNumber DayOfUnixMs(int64_t unixMs) {
    constexpr int64_t kDay = kMsPerDay;
    // Division rounds toward zero, so negative times are floored by hand. For example, -1 ms gives
    // -((1 + 86399999) / 86400000) = -1, the day before the epoch, where plain division would give
    // 0.
    return unixMs >= 0 ? unixMs / kDay : -((-unixMs + kDay - 1) / kDay);
}

uint32_t DailyClock(DayNumber day, uint32_t read) {
    // The key depends only on the day. Each read then mixes key + read, and the remainder keeps
    // the result in 0 to 86399999 ms.
    const uint64_t key =
        Mix(static_cast<uint64_t>(day) * 0x9E3779B97F4A7C15ull + 0x7475'6D62'6978ull);
    return static_cast<uint32_t>(Mix(key + read) % kMsPerDay);
}

void UseStandardOptions(SettingsRecord& settings) {
    // A default-constructed record supplies the standard values. Only these six fields are copied,
    // so every other setting of the player's is left untouched.
    const SettingsRecord standard;
    settings.SizeX = standard.SizeX;
    settings.SizeY = standard.SizeY;
    settings.Next = standard.Next;
    settings.Bomb = standard.Bomb;
    settings.Level = standard.Level;
    settings.Wait = standard.Wait;
}

std::string StandardOptionsDiffer(const SettingsRecord& settings) {
    const SettingsRecord standard;
    const auto differs = [](std::string_view name, int64_t value, int64_t expected) {
        return std::string(name) + ' ' + std::to_string(value) + ", the daily game's " +
               std::to_string(expected);
    };
    // Booleans are compared as 0 or 1. The fields are checked in this order, and only the first
    // mismatch is reported.
    const std::array<std::pair<std::string_view, std::pair<int64_t, int64_t>>, 6> fields = {{
        {"SizeX", {settings.SizeX, standard.SizeX}},
        {"SizeY", {settings.SizeY, standard.SizeY}},
        {"Next", {settings.Next ? 1 : 0, standard.Next ? 1 : 0}},
        {"Bomb", {settings.Bomb ? 1 : 0, standard.Bomb ? 1 : 0}},
        {"Level", {settings.Level, standard.Level}},
        {"Wait", {settings.Wait, standard.Wait}},
    }};
    for (const auto& [name, values] : fields) {
        if (values.first != values.second) {
            return differs(name, values.first, values.second);
        }
    }
    return {};
}

}  // namespace tumbix
