// Reading what a record's "#@ " header lines say of its game, without replaying it.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace tumbix {

// What the header lines state; a field a record does not state (an older record, a game cut
// short before its end was written) or states unreadably is left unset.
struct RecordHeader {
    std::string version;  // the program that wrote it ("1.24"); empty when unknown
    std::optional<int32_t> sizeX;
    std::optional<int32_t> sizeY;
    std::optional<int64_t> score;
    std::optional<int64_t> longestChain;
    std::string ended;      // "game over", "stop" or "exit"; empty when the end was never written
    std::string bindings;   // the player's own keys in force ("Left=A Pause=Q"); empty for none
    std::string daily;      // the day of a daily game as stated ("2026-12-18"); empty for others
    std::string startedAt;  // "YYYY-MM-DD HH:MM:SS" from the "# started" line; empty if none
    std::string firstLineVersion;  // what an older record's first line names

    // Whether the game's end was written: its score and longest chain are known.
    bool Finished() const { return score.has_value() && longestChain.has_value(); }
};

// Takes "#@ KEY VALUE" lines from anywhere in the record, a later line over an earlier one;
// unknown keys are skipped. Records written before these lines name their version in their
// first line ("# Tumbix 1.24 game record"), which is read when no "#@ version" line is there.
RecordHeader ReadRecordHeader(std::istream& in);
// Takes one line of a record (a byte order mark and a line end already removed): "#@ " lines,
// the first line's version and the "# started" line; any other line is passed over.
void TakeRecordLine(RecordHeader& header, std::string_view line, bool firstLine);
// After the last line: the first line's version stands in for a missing "#@ version".
void FinishRecordHeader(RecordHeader& header);
RecordHeader ReadRecordHeader(std::string_view text);

}  // namespace tumbix
