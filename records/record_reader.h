// Reading a game record back: its setup lines and events with the pace they came at, the
// checkpoints after each landing and the end it states. Only what a record can hold is read.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_header.h"
#include "records/script_reader.h"

namespace tumbix {

// One line of a record: a setup line, or an event delayMs after the event before it.
struct ReplayStep {
    ScriptCommand command;
    int64_t delayMs = 0;

    bool IsEvent() const { return command.kind == ScriptCommand::Kind::Event; }
};

struct ReplayScript {
    std::vector<ReplayStep> steps;
    // The last block of "#= " lines (the record's end), without the mark.
    std::vector<std::string> stated;
    // The last "#= counters" line's texts (Score Keshi Kazu Rensa), if the record has one.
    std::string finalCounters;
    // What the record's "#@ " lines and its first lines say of the game.
    RecordHeader header;
};

// What a record can hold, beyond which a file is not one the program wrote: a replay or a
// check would only spend the window's time on it.
inline constexpr size_t kMaxRecordLineBytes = 64 * 1024;
inline constexpr size_t kMaxRecordFileBytes = size_t{64} << 20;
inline constexpr int64_t kMaxRecordTicks = 20'000'000;  // over 5 hours at the fastest fall

// Reads a record. A line a record does not hold (a hand-written script's `row` or `dump`, a
// well larger than the settings offer, more ticks than a game can last) or a malformed one
// throws ScriptError with the line's number and reason.
ReplayScript ReadRecord(std::istream& in);
ReplayScript ReadRecord(std::string_view record);

}  // namespace tumbix
