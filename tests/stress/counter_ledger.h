// Follows the four counters through what the game reported to its host, and checks them
// against the landings and erasures the same game reported through its sound effects.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/counters.h"
#include "core/game_host.h"

namespace tumbix::stress {

// Fed on the window thread with every counter text the game set and every effect it asked
// for (sound must be on, or no effect is reported), and told when a command reset the board.
class CounterLedger {
  public:
    // Returns what was wrong with the reported text, or an empty text.
    std::string OnCounterText(Counter counter, const std::string& text);
    void OnEffect(SoundEffect effect);
    // A command that empties the board has returned: every counter must have gone back to
    // zero. Returns what did not, or an empty text.
    std::string OnBoardReset();

    // Compares the followed counters with the boxes' texts (Score, Keshi, Kazu, Rensa) and
    // with the game's own counters, and with what the effects imply. Empty when all agree.
    std::string Violation(const std::array<std::string, 4>& boxTexts, const Counters& game) const;

    int64_t Landings() const { return totalLandings_; }
    int64_t Bombs() const { return totalBombs_; }
    int64_t Erasures() const { return totalErasures_; }
    int64_t Followed(Counter counter) const { return values_[Index(counter)]; }

  private:
    static size_t Index(Counter counter) { return static_cast<size_t>(counter); }
    std::string Agreement(Counter counter, const std::string& box, const Counters& game) const;
    std::string Implied() const;

    std::array<int64_t, 4> values_{};
    // Since the last board reset: coloured landings (the landing sound), bomb blasts, and
    // erase sounds (one per erasing chain pass, plus one after each blast).
    int64_t landings_ = 0;
    int64_t bombs_ = 0;
    int64_t erasures_ = 0;
    // Erase sounds since the current landing (coloured or bomb) began.
    int64_t erasuresThisLanding_ = 0;

    int64_t totalLandings_ = 0;
    int64_t totalBombs_ = 0;
    int64_t totalErasures_ = 0;
};

}  // namespace tumbix::stress
