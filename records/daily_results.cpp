// The daily games' results, streak and file lines.
#include "records/daily_results.h"

#include <algorithm>

#include "records/table_fields.h"

namespace tumbix {

namespace {

constexpr std::string_view kHeader =
    "# Tumbix daily games: date, result or practice, score, longest chain, record[, practices]";

// Higher score wins, and on equal scores the longer chain wins; a full tie gives false, so the
// practice kept earlier stays.
bool Better(const DailyGame& a, const DailyGame& b) {
    return a.score != b.score ? a.score > b.score : a.longestChain > b.longestChain;
}

std::string GameFields(const DailyGame& game) {
    return std::to_string(game.score) + '\t' + std::to_string(game.longestChain) + '\t' +
           game.record;
}

}  // namespace

bool DailyGameFinished(std::string_view ended) {
    return ended == "game over" || ended == "stop";
}

DailyDay& DailyResults::Day(DayNumber day) {
    // days_ is kept newest first, so the first entry at or before `day` is where it belongs: with
    // days 10, 8 and 5, Day(9) stops at 8 and inserts before it, giving 10, 9, 8, 5.
    const auto at =
        std::find_if(days_.begin(), days_.end(), [day](const DailyDay& d) { return d.day <= day; });
    if (at != days_.end() && at->day == day) {
        return *at;
    }
    return *days_.insert(at, DailyDay{day, std::nullopt, std::nullopt, 0});
}

DailyStanding DailyResults::Enter(DayNumber day, const DailyGame& game) {
    DailyDay& d = Day(day);
    // The first game entered for a day becomes its result, whatever its score; every game after it
    // is practice.
    if (!d.result) {
        d.result = game;
        return DailyStanding::Result;
    }
    // Every practice is counted, even one that does not beat the best practice kept.
    ++d.practices;
    if (!d.bestPractice || Better(game, *d.bestPractice)) {
        d.bestPractice = game;
    }
    return DailyStanding::Practice;
}

const DailyDay* DailyResults::Find(DayNumber day) const {
    const auto at =
        std::find_if(days_.begin(), days_.end(), [day](const DailyDay& d) { return d.day == day; });
    return at == days_.end() ? nullptr : &*at;
}

int64_t DailyResults::Streak(DayNumber today) const {
    const auto played = [this](DayNumber day) {
        const DailyDay* d = Find(day);
        return d != nullptr && d->result.has_value();
    };
    // Starting from yesterday keeps a streak alive while today has no result yet: with results on
    // days 7, 8 and 9, Streak(10) is 3; it becomes 4 once day 10 has a result, and it is 0 if day
    // 9 has none.
    DayNumber day = played(today) ? today : today - 1;
    int64_t streak = 0;
    while (played(day)) {
        ++streak;
        --day;
    }
    return streak;
}

std::vector<std::string> DailyResults::Records() const {
    std::vector<std::string> records;
    for (const DailyDay& d : days_) {
        // Both the result and the best practice can name a record; games with an empty record name
        // are left out.
        for (const std::optional<DailyGame>& game : {d.result, d.bestPractice}) {
            if (game && !game->record.empty()) {
                records.push_back(game->record);
            }
        }
    }
    return records;
}

DailyResultsFile ParseDailyResults(std::string_view text) {
    DailyResultsFile file;
    size_t number = 0;
    // A last line without a newline is still read, and a final newline adds no empty line, because
    // start then equals the text's size.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and '#' lines are counted too, so the numbers in skipped match the file's own
        // lines.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto skip = [&](const std::string& why) {
            file.skipped.push_back("line " + std::to_string(number) + ": " + why);
        };
        const std::vector<std::string_view> f = TabFields(line);
        const bool result = !f.empty() && f.size() == 5 && f[1] == "result";
        const bool practice = f.size() == 6 && f[1] == "practice";
        if (!result && !practice) {
            skip("expected a date, result and 3 fields or practice and 4, separated by tabs");
            continue;
        }
        const std::optional<DayNumber> day = ParseDay(f[0]);
        const std::optional<int64_t> score = CountField(f[2], kLargestTableCount);
        const std::optional<int64_t> chain = CountField(f[3], kLargestTableCount);
        const std::optional<int64_t> count =
            practice ? CountField(f[5], kLargestTableCount) : std::optional<int64_t>(0);
        if (!day) {
            skip("the date is not YYYY-MM-DD");
            continue;
        }
        if (!score || !chain || !count || !RecordFieldIsPlain(f[4])) {
            skip("a score, chain or count is not a number in range, or the record no plain name");
            continue;
        }
        // The day's entry is made only once the line has proven readable, so a bad line adds no
        // empty day.
        DailyDay& d = file.results.Day(*day);
        std::optional<DailyGame>& slot = result ? d.result : d.bestPractice;
        // Of two result lines or two practice lines for the same day, the first one read is kept.
        if (slot) {
            skip("a second " + std::string(f[1]) + " for " + std::string(f[0]));
            continue;
        }
        slot = DailyGame{*score, *chain, std::string(f[4])};
        if (practice) {
            // The practice count comes from the file, not from the number of lines read.
            d.practices = *count;
        }
    }
    return file;
}

std::string FormatDailyResults(const DailyResults& results) {
    std::string text = std::string(kHeader) + '\n';
    size_t kept = 0;
    for (const DailyDay& d : results.Days()) {
        // Days run newest first, so the oldest days past kDailyDaysKept are the ones left out; the
        // header is written even when there are no days.
        if (++kept > kDailyDaysKept) {
            break;
        }
        const std::string date = DayText(d.day);
        if (d.result) {
            text += date + "\tresult\t" + GameFields(*d.result) + '\n';
        }
        if (d.bestPractice) {
            text += date + "\tpractice\t" + GameFields(*d.bestPractice) + '\t' +
                    std::to_string(d.practices) + '\n';
        }
    }
    return text;
}

}  // namespace tumbix
