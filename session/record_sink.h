// Where the session's record of a game goes: a file in the window, memory in tests, the
// browser's storage in the page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/game_recorder.h"

namespace tumbix {

class RecordSink {
  public:
    virtual ~RecordSink() = default;

    // A game starts: opens a new record. Returns the local date and time for its header, or
    // nothing when the game cannot be recorded (it is then played unrecorded).
    virtual std::optional<std::string> Open() = 0;
    // More of the record's text; flush: it should reach lasting storage now (after a landing
    // and at the end), so that a crash still leaves the game up to here.
    virtual void Append(std::string_view text, bool flush) = 0;
    // The player's own keys in force, as the record's header tells them ("Left=A Pause=Q");
    // empty when there are none.
    virtual std::string Bindings() { return {}; }
    // The local date and time now, as the record's end states it.
    virtual std::string LocalTime() = 0;
    // The record is complete: the game ended as how says ("game over", "stop", "exit").
    virtual void Close(const GameSummary& summary, std::string_view how) = 0;
    // A game that could not be recorded (Open gave nothing) ended as how says ("game over",
    // "stop"): its score counts all the same, without a record to replay.
    virtual void EndUnrecorded(const GameSummary& /*summary*/, std::string_view /*how*/) {}
};

}  // namespace tumbix
