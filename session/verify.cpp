// Replaying a record and checking its stated end.
#include "session/verify.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "session/headless.h"
#include "session/script_runner.h"

namespace tumbix {

namespace {

std::string FirstTwoWords(const std::string& line) {
    const size_t first = line.find(' ');
    if (first == std::string::npos) {
        return line;
    }
    const size_t second = line.find(' ', first + 1);
    return line.substr(0, second);
}

}  // namespace

VerifyResult VerifyRecord(std::istream& in) {
    try {
        return VerifyReplay(ReadRecord(in));
    } catch (const ScriptError& e) {
        return {2, "error: line " + std::to_string(e.line()) + ": " + e.what()};
    }
}

VerifyResult VerifyReplay(ReplayScript script) {
    const std::vector<std::string> stated = std::move(script.stated);
    const bool hasCounters = std::any_of(stated.begin(), stated.end(), [](const std::string& s) {
        return s.rfind("counters ", 0) == 0;
    });
    if (!hasCounters) {
        return {1, "verify: the record states no counters to check its end against"};
    }
    std::ostream nowhere(nullptr);
    ScriptRunner runner(nowhere);
    ReplayToEnd(runner.session(), std::move(script));
    const std::vector<std::string> actual = DumpLines(runner.session());
    size_t rows = 0;
    for (const std::string& expected : stated) {
        const std::string key = FirstTwoWords(expected);
        const auto found = std::find_if(actual.begin(), actual.end(), [&](const std::string& a) {
            return a.rfind("counters ", 0) == 0 ? key.rfind("counters ", 0) == 0
                                                : FirstTwoWords(a) == key;
        });
        if (found == actual.end()) {
            return {1, "verify: the record states \"" + expected + "\", the game has no such line"};
        }
        if (*found != expected) {
            return {1, "verify: the record states \"" + expected + "\", the replay ends on \"" +
                           *found + "\""};
        }
        rows += expected.rfind("row ", 0) == 0 ? 1 : 0;
    }
    const auto counters = std::find_if(actual.begin(), actual.end(), [](const std::string& a) {
        return a.rfind("counters ", 0) == 0;
    });
    return {0, "verify: the replay ends as the record states (" + *counters + ", " +
                   std::to_string(rows) + " rows)"};
}

}  // namespace tumbix
