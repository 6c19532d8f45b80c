// Following the counters from the reported texts and the reported effects.
#include "tests/stress/counter_ledger.h"

#include <charconv>

namespace tumbix::stress {

namespace {

// Prefixes a message with the counter's name so each report says which counter it is about.
std::string Named(Counter counter, const std::string& what) {
    return std::string(CounterName(counter)) + ": " + what;
}

}  // namespace

// Accepts a text only if it parses whole as a signed number, formats back to exactly the same
// text, and differs from the value last followed; a counter whose format pads to two digits takes
// "02" as 2 and rejects "2". Empty text and values beyond int64 fail as no number.
std::string CounterLedger::OnCounterText(Counter counter, const std::string& text) {
    const bool negative = !text.empty() && text.front() == '-';
    const char* first = text.data() + (negative ? 1 : 0);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    // Any trailing byte leaves end short of the text's end and is rejected.
    if (error != std::errc() || end != text.data() + text.size()) {
        return Named(counter, "reported text \"" + text + "\" is no number");
    }
    value = negative ? -value : value;
    if (Counters::Format(counter, value) != text) {
        return Named(counter, "reported text \"" + text + "\" is not in the counter's format");
    }
    // Reporting an unchanged value is itself a violation.
    if (value == values_[Index(counter)]) {
        return Named(counter, "reported \"" + text + "\" although it did not change");
    }
    values_[Index(counter)] = value;
    return {};
}

// A landing or a blast opens a new count of erase sounds, and each erase sound adds to it; the
// total tallies are never cleared by OnBoardReset.
void CounterLedger::OnEffect(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::Landing:
            ++landings_;
            ++totalLandings_;
            erasuresThisLanding_ = 0;
            break;
        case SoundEffect::Bomb:
            ++bombs_;
            ++totalBombs_;
            erasuresThisLanding_ = 0;
            break;
        case SoundEffect::Erase:
            ++erasures_;
            ++totalErasures_;
            ++erasuresThisLanding_;
            break;
    }
}

// Clears the per-game tallies but not the followed values, so texts reporting 0 must arrive before
// this call; returns the first counter still non-zero.
std::string CounterLedger::OnBoardReset() {
    landings_ = bombs_ = erasures_ = erasuresThisLanding_ = 0;
    for (Counter c : {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa}) {
        if (values_[Index(c)] != 0) {
            return Named(c, "still " + std::to_string(values_[Index(c)]) + " after a reset");
        }
    }
    return {};
}

std::string CounterLedger::Agreement(Counter counter, const std::string& box,
                                     const Counters& game) const {
    // Three views must match: the box text, the game's own text and value, and what the reports
    // add up to.
    const std::string followed = Counters::Format(counter, values_[Index(counter)]);
    if (box != followed) {
        return Named(counter, "box shows \"" + box + "\", reports add up to \"" + followed + "\"");
    }
    if (game.Text(counter) != followed || game.Value(counter) != values_[Index(counter)]) {
        return Named(counter, "game holds \"" + game.Text(counter) + "\", reports add up to \"" +
                                  followed + "\"");
    }
    return {};
}

std::string CounterLedger::Implied() const {
    const int64_t score = values_[Index(Counter::Score)];
    const int64_t keshi = values_[Index(Counter::Keshi)];
    const int64_t kazu = values_[Index(Counter::Kazu)];
    const int64_t rensa = values_[Index(Counter::Rensa)];
    // Every coloured landing sounds once and counts once.
    if (kazu != landings_) {
        return "Kazu is " + std::to_string(kazu) + " after " + std::to_string(landings_) +
               " landing sounds";
    }
    // Each erasing chain pass sounds once and erases at least one run; a blast adds at most
    // one erase sound of its own.
    if (keshi < erasures_ - bombs_ || (keshi > 0 && erasures_ == 0)) {
        // For example, 3 erase sounds and 1 blast need a Keshi of at least 2, or this message is
        // returned.
        return "Keshi is " + std::to_string(keshi) + " after " + std::to_string(erasures_) +
               " erase sounds and " + std::to_string(bombs_) + " blasts";
    }
    // Every erased run is worth at least one point, and only erased runs score.
    if (score < keshi || (score > 0 && erasures_ == 0)) {
        return "Score is " + std::to_string(score) + " with Keshi " + std::to_string(keshi) +
               " after " + std::to_string(erasures_) + " erase sounds";
    }
    // The chain length counts passes that erased, each of which sounded.
    if (rensa < 0 || rensa > erasuresThisLanding_) {
        // Rensa may not exceed the erase sounds since the last landing or blast.
        return "Rensa is " + std::to_string(rensa) + " after " +
               std::to_string(erasuresThisLanding_) + " erase sounds in the last landing";
    }
    return {};
}

std::string CounterLedger::Violation(const std::array<std::string, 4>& boxTexts,
                                     const Counters& game) const {
    // Returns the first disagreement, checking Score, Keshi, Kazu and Rensa in that order, then
    // the cross-counter rules; empty means all hold.
    for (Counter c : {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa}) {
        if (std::string v = Agreement(c, boxTexts[Index(c)], game); !v.empty()) {
            return v;
        }
    }
    return Implied();
}

}  // namespace tumbix::stress
