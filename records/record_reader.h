// Reading a game record back for a replay in the window: its setup lines and its events, with
// the pace they came at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "records/game_event.h"

namespace tumbix {

// One line of a record, as the window replays it.
struct ReplayStep {
    enum class Kind {
        Event,      // event, count times (a `tick COUNT` line), delayMs after the one before
        Set,        // the option `name` takes `value`
        Size,       // the well: values[0] x values[1]
        AfterNext,  // the piece after next: values[0..2]
        Clock,      // the clock the game reads: value
        State,      // the game state, set quietly: state
        Timer,      // Timer1 switched on (value 1) or off (0), quietly
    };
    Kind kind = Kind::Event;
    GameEvent event;
    int32_t count = 1;
    int64_t delayMs = 0;
    std::string name;
    int32_t value = 0;
    int32_t values[3] = {0, 0, 0};
    GameState state = GameState::Idle;
};

struct ReplayScript {
    std::vector<ReplayStep> steps;
    std::string finalCounters;  // the last "#= counters" line's texts, if the record has one
};

// Reads a record the program wrote. A line a record does not hold (a hand-written script's
// `row` or `cell`, say) or a malformed one gives nothing, with the line's number and reason
// in error.
std::optional<ReplayScript> ReadRecord(std::string_view text, std::string* error);

}  // namespace tumbix
