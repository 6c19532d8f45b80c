// The ledger must notice each way the counters can part from what the game reported.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "tests/stress/counter_ledger.h"

namespace tumbix::stress {
namespace {

// A trace in words: "L" landing sound, "B" blast, "E" erase sound, "R" board reset,
// "Kazu=00001" a reported counter text. The game's counters and the boxes follow the
// reports unless `box` names one box text that lags behind.
struct LedgerCase {
    const char* name;
    const char* trace;
    // The text is matched as a piece of the complaint, not the whole of it, so "Keshi is 0" passes
    // for any longer message that contains it.
    const char* fault;  // a piece of the expected complaint; empty when all is well
    // Written as "Name=text", it replaces that one counter's box text after the replay, so the box
    // can disagree with the game's own counter.
    const char* box = "";
};

// gtest prints a parameter through this when a case fails; only the trace is shown, since the name
// already appears in the test's name.
void PrintTo(const LedgerCase& c, std::ostream* os) {
    *os << '"' << c.trace << '"';
}

Counter CounterNamed(const std::string& name) {
    for (Counter c : {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa}) {
        if (name == CounterName(c)) {
            return c;
        }
    }
    // An unknown name fails the test without stopping it; Score is returned only so the replay can
    // go on.
    ADD_FAILURE() << "no counter " << name;
    return Counter::Score;
}

// Words are fed to the ledger in order, and the first complaint from a counter text or a reset
// ends the replay; otherwise the final comparison decides. Any word that is not a report, "R", "L"
// or "B" counts as an erase sound.
std::string Replay(const LedgerCase& c) {
    CounterLedger ledger;
    Counters game;
    std::istringstream words(c.trace);
    std::string word;
    while (words >> word) {
        std::string fault;
        if (const auto eq = word.find('='); eq != std::string::npos) {
            const Counter counter = CounterNamed(word.substr(0, eq));
            // std::stoll reads only the leading digits, so "0000x" sets the game's counter to 0
            // while the ledger still receives the full text and can object to it.
            game.Set(counter, std::stoll(word.substr(eq + 1)));
            fault = ledger.OnCounterText(counter, word.substr(eq + 1));
        } else if (word == "R") {
            fault = ledger.OnBoardReset();
        } else {
            ledger.OnEffect(word == "L"   ? SoundEffect::Landing
                            : word == "B" ? SoundEffect::Bomb
                                          : SoundEffect::Erase);
        }
        if (!fault.empty()) {
            return fault;
        }
    }
    std::array<std::string, 4> boxes;
    for (Counter k : {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa}) {
        boxes[static_cast<size_t>(k)] = game.Text(k);
    }
    // In BoxLags the trace leaves the game's Kazu at 1, but the box is overwritten with "00000",
    // so the final comparison has to name that box.
    if (std::string lag = c.box; !lag.empty()) {
        const auto eq = lag.find('=');
        boxes[static_cast<size_t>(CounterNamed(lag.substr(0, eq)))] = lag.substr(eq + 1);
    }
    return ledger.Violation(boxes, game);
}

class LedgerTest : public testing::TestWithParam<LedgerCase> {};

TEST_P(LedgerTest, JudgesTheTrace) {
    const std::string fault = Replay(GetParam());
    // An empty expected fault means every step and the final comparison must all pass.
    if (std::string(GetParam().fault).empty()) {
        EXPECT_EQ(fault, "");
    } else {
        EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
    }
}

// Sound order matters here: in CleanChain one landing and two erase sounds allow Keshi 2 and Rensa
// 2, while ChainLongerThanPasses shows one erase sound cannot support Rensa 2.
const LedgerCase kCases[] = {
    {"CleanChain", "L Kazu=00001 E E Score=00005 Keshi=00002 Rensa=02", ""},
    {"BlastSoundsOnceMore", "B E", ""},
    {"BlastThenChain", "B E E Score=00001 Keshi=00001 Rensa=01", ""},
    {"ResetToZero", "L Kazu=00001 Kazu=00000 R", ""},
    {"LandingNotCounted", "L", "Kazu is 0 after 1 landing"},
    {"CountedWithoutLanding", "Kazu=00001", "Kazu is 1 after 0 landing"},
    {"ErasureNotCounted", "L Kazu=00001 E", "Keshi is 0"},
    {"RunsWithoutErasure", "L Kazu=00001 Keshi=00001 Score=00001", "Keshi is 1"},
    {"PointsBelowRuns", "L Kazu=00001 E Keshi=00002 Score=00001", "Score is 1"},
    {"PointsWithoutErasure", "L Kazu=00001 Score=00003", "Score is 3"},
    {"ChainLongerThanPasses", "L Kazu=00001 E Score=00001 Keshi=00001 Rensa=02", "Rensa is 2"},
    {"BoxLags", "L Kazu=00001", "box shows \"00000\"", "Kazu=00000"},
    {"ResetLeftACounter", "L Kazu=00001 R", "still 1 after a reset"},
    {"UnchangedReport", "Kazu=00000", "did not change"},
    {"WrongWidth", "L Kazu=1", "not in the counter's format"},
    {"NoNumber", "L Kazu=0000x", "no number"},
};

// Each case's name becomes its test name, so the names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Traces, LedgerTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tumbix::stress
