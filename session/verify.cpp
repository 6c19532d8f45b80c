// Replaying a record and checking its stated end.
#include "session/verify.h"

#include <algorithm>
#include <vector>

#include "session/headless.h"
#include "session/script_runner.h"

namespace tumbix {

namespace {

// The key that pairs a stated line with the game's own: the text up to the second space, e.g. "row
// 3 ..." gives "row 3". A line with one space or none is its own key, as substr takes npos as "to
// the end".
std::string FirstTwoWords(const std::string& line) {
    const size_t first = line.find(' ');
    if (first == std::string::npos) {
        return line;
    }
    const size_t second = line.find(' ', first + 1);
    return line.substr(0, second);
}

// Only status and message are set; game and startedAt stay default, which RowShowsReplay never
// accepts as the status is not 0.
VerifyResult Refused(int status, std::string message) {
    VerifyResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

// Status 2 carries the line the ScriptError names, so the message points into the record.
VerifyResult Malformed(const ScriptError& e) {
    return Refused(2, "error: line " + std::to_string(e.line()) + ": " + e.what());
}

// What the record's "#@ " lines state that its replay did not do; empty when they agree. A
// line a record does not have (an older one, one cut short) states nothing.
std::string HeaderContradiction(const RecordHeader& header, const GameSummary& game,
                                const std::string& ended) {
    const auto differs = [](const std::string& line, const std::string& stated,
                            const std::string& actual) {
        return "the record states \"#@ " + line + " " + stated + "\", the replay " + actual;
    };
    // Each check runs only when the header has that line; the first disagreement is returned, in
    // the order well, score, longest chain, ended.
    if (header.sizeX && header.sizeY &&
        (*header.sizeX != game.sizeX || *header.sizeY != game.sizeY)) {
        return differs(
            "well", std::to_string(*header.sizeX) + " " + std::to_string(*header.sizeY),
            "plays a well of " + std::to_string(game.sizeX) + " x " + std::to_string(game.sizeY));
    }
    if (header.score && *header.score != game.score) {
        return differs("score", std::to_string(*header.score),
                       "ends on " + std::to_string(game.score));
    }
    if (header.longestChain && *header.longestChain != game.longestChain) {
        return differs("longest-chain", std::to_string(*header.longestChain),
                       "chains " + std::to_string(game.longestChain) + " at most");
    }
    if (!header.ended.empty()) {
        // A game the program closed was never over: its replay ends in play.
        const std::string actual = ended.empty() ? "exit" : ended;
        // A stated "exit" agrees with an empty ended, the case mapped above.
        if (header.ended != actual) {
            return differs(
                "ended", header.ended,
                ended.empty() ? "ends with the game still under way" : "ends by " + ended);
        }
    }
    return {};
}

// What makes a record's daily game not the day's: a clock value other than the day's sequence,
// options other than the standard ones, or a "#@ daily" line that its game does not bear out.
std::string DailyContradiction(const RecordHeader& header, const Session& session) {
    // A daily fault found during the replay wins, even when the record has no "#@ daily" line.
    if (!session.DailyFault().empty()) {
        return session.DailyFault();
    }
    if (header.daily.empty()) {
        return {};
    }
    const std::optional<DayNumber> stated = ParseDay(header.daily);
    const std::optional<DayNumber> played = session.DailyDay();
    // A stated day that does not parse contradicts too, even if the replay played no daily game.
    if (!stated || played != stated) {
        return "the record states \"#@ daily " + header.daily + "\", the replay plays " +
               (played ? "the daily game of " + DayText(*played) : std::string("no daily game"));
    }
    return {};
}

}  // namespace

// A ScriptError thrown while reading or replaying becomes status 2; any other exception passes to
// the caller.
VerifyResult VerifyRecord(std::istream& in) {
    try {
        return VerifyReplay(ReadRecord(in));
    } catch (const ScriptError& e) {
        return Malformed(e);
    }
}

VerifyResult VerifyRecord(std::string_view record) {
    try {
        return VerifyReplay(ReadRecord(record));
    } catch (const ScriptError& e) {
        return Malformed(e);
    }
}

VerifyResult VerifyReplay(ReplayScript script, const StopAsked& stopAsked) {
    // stated is moved out and header copied before the script itself is moved into ReplayToEnd.
    const std::vector<std::string> stated = std::move(script.stated);
    const RecordHeader header = script.header;
    // A record with no stated counters line is refused before any replay, as its end could not be
    // compared.
    const bool hasCounters = std::any_of(stated.begin(), stated.end(), [](const std::string& s) {
        return s.rfind("counters ", 0) == 0;
    });
    if (!hasCounters) {
        return Refused(1, "verify: the record states no counters to check its end against");
    }
    ScriptRunner runner;  // the trace goes nowhere: only where the replay ends counts
    ReplayToEnd(runner.session(), std::move(script), stopAsked);
    // Asked again after the replay: a stop refuses the record, even if the replay had already
    // reached its end.
    if (stopAsked && stopAsked()) {
        return Refused(1, "verify: stopped before the end of the record");
    }
    // A daily game that is not the day's would end as its own record states: its faults
    // come first, as the reason.
    if (const std::string daily = DailyContradiction(header, runner.session()); !daily.empty()) {
        return Refused(1, "verify: " + daily);
    }
    const std::vector<std::string> actual = DumpLines(runner.session());
    size_t rows = 0;
    for (const std::string& expected : stated) {
        const std::string key = FirstTwoWords(expected);
        // Counters lines pair with any counters line whatever their values, since the second word
        // is a number; other lines pair by key. E.g. stated "counters 120 5" pairs with the game's
        // "counters 98 4" and fails below, quoting both.
        const auto found = std::find_if(actual.begin(), actual.end(), [&](const std::string& a) {
            return a.rfind("counters ", 0) == 0 ? key.rfind("counters ", 0) == 0
                                                : FirstTwoWords(a) == key;
        });
        if (found == actual.end()) {
            return Refused(
                1, "verify: the record states \"" + expected + "\", the game has no such line");
        }
        if (*found != expected) {
            return Refused(1, "verify: the record states \"" + expected +
                                  "\", the replay ends on \"" + *found + "\"");
        }
        // Counts the checked row lines for the success message only.
        rows += expected.rfind("row ", 0) == 0 ? 1 : 0;
    }
    const Session& session = runner.session();
    const Counters& c = session.game().counters();
    VerifyResult result;
    result.game.score = c.Value(Counter::Score);
    result.game.keshi = c.Value(Counter::Keshi);
    result.game.kazu = c.Value(Counter::Kazu);
    result.game.longestChain = session.GameOutcome().longestChain;
    result.game.sizeX = session.settings().SizeX;
    result.game.sizeY = session.settings().SizeY;
    result.game.bombs = session.settings().Bomb;
    result.startedAt = header.startedAt;
    // The header is checked only after every stated line matched, so a line mismatch is reported
    // first.
    if (const std::string contradiction =
            HeaderContradiction(header, result.game, session.GameOutcome().ended);
        !contradiction.empty()) {
        return Refused(1, "verify: " + contradiction);
    }
    // The loop above paired the stated counters line with one of the game's, so this search finds
    // it.
    const auto counters = std::find_if(actual.begin(), actual.end(), [](const std::string& a) {
        return a.rfind("counters ", 0) == 0;
    });
    result.message = "verify: the replay ends as the record states (" + *counters + ", " +
                     std::to_string(rows) + " rows)";
    return result;
}

// A row must match the verified replay in every field and date; any refusal fails it through the
// status alone.
bool RowShowsReplay(const HighScore& row, const VerifyResult& result) {
    const GameSummary& g = result.game;
    const GameSummary& shown = row.game;
    return result.status == 0 && g.score == shown.score && g.keshi == shown.keshi &&
           g.kazu == shown.kazu && g.longestChain == shown.longestChain && g.sizeX == shown.sizeX &&
           g.sizeY == shown.sizeY && g.bombs == shown.bombs && result.startedAt == row.date;
}

}  // namespace tumbix
