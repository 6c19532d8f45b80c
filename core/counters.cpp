// Counter values and the zero-padded texts their boxes show.
#include "core/counters.h"

namespace tumbix {

// Texts start as the formatted zero, "00000" or "00", so setting a counter to 0 on a fresh object
// reports no change. The values are already zero-initialised.
Counters::Counters() {
    for (Counter c : {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa}) {
        texts_[Index(c)] = Format(c, 0);
    }
}

bool Counters::Set(Counter counter, int64_t value) {
    values_[Index(counter)] = value;
    std::string text = Format(counter, value);
    // The text is what gets compared. For example, Set(Score, 5) turns "00000" into "00005" and
    // returns true, and repeating it returns false while still storing the value.
    if (text == texts_[Index(counter)]) {
        return false;
    }
    texts_[Index(counter)] = std::move(text);
    return true;
}

std::string Counters::Format(Counter counter, int64_t value) {
    // The digits of the absolute value are padded and the sign is put in front of the padding, so
    // Score -42 gives "-00042".
    const size_t width = counter == Counter::Rensa ? 2 : 5;
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

const char* CounterName(Counter counter) {
    switch (counter) {
        case Counter::Score:
            return "Score";
        case Counter::Keshi:
            return "Keshi";
        case Counter::Kazu:
            return "Kazu";
        case Counter::Rensa:
            return "Rensa";
    }
    // This is reached only for a value outside the four enumerators.
    return "";
}

}  // namespace tumbix
