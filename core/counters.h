// The four counters, kept as the texts their boxes show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_host.h"

namespace tumbix {

// Each counter is a number written with leading zeros to a minimum width (five digits for
// Score, Keshi and Kazu, two for Rensa); a longer number is written in full. The text is
// what the player sees, so it is what the game compares to tell whether a counter changed.
class Counters {
  public:
    Counters();

    int64_t Value(Counter counter) const { return values_[Index(counter)]; }
    const std::string& Text(Counter counter) const { return texts_[Index(counter)]; }

    // Sets the value; returns true when the text changed.
    bool Set(Counter counter, int64_t value);

    static std::string Format(Counter counter, int64_t value);

  private:
    static size_t Index(Counter counter) { return static_cast<std::size_t>(counter); }

    std::array<int64_t, 4> values_{};
    std::array<std::string, 4> texts_;
};

const char* CounterName(Counter counter);

}  // namespace tumbix
