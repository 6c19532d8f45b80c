// The header lines a tool reads without replaying: where they may stand, what is skipped, and
// records from before them.
#include "records/record_header.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tumbix {
namespace {

// The byte order mark and the CRLF endings are taken off before the lines are read. The "#@" lines
// may come after the moves. A later value replaces an earlier one, so the score goes from 00040 to
// 00123, which reads as 123 with its zeros dropped. The "#=" counters line is no header line and
// sets nothing here.
TEST(RecordHeader, LinesAnywhereLaterOverEarlier) {
    const RecordHeader h = ReadRecordHeader(
        "\xEF\xBB\xBF# Tumbix 1.23 game record\r\n"
        "#@ version 1.25\r\n"
        "#@ well 10 30\n"
        "start  # +0\n"
        "#@ score 00040\n"
        "tick 3  # +500\n"
        "#@ score 00123\n"
        "#@ longest-chain 4\n"
        "#@ ended game over\n"
        "#= counters 00123 00010 00020 00\n");
    // "#@ version 1.25" replaces the 1.23 taken from the first line.
    EXPECT_EQ(h.version, "1.25");
    EXPECT_EQ(h.sizeX, 10);
    EXPECT_EQ(h.sizeY, 30);
    EXPECT_EQ(h.score, 123);
    EXPECT_EQ(h.longestChain, 4);
    EXPECT_EQ(h.ended, "game over");
    EXPECT_TRUE(h.Finished());
}

TEST(RecordHeader, UnreadableValuesAndOtherCommentsAreSkipped) {
    struct Case {
        const char* text;
        bool hasWell;
        bool hasScore;
    };
    // The well line needs exactly two numbers. The score must be a non-negative number that fits:
    // twenty nines is beyond a 64-bit integer. The mark counts only when written exactly as "#@ ".
    // In the last case, extra spaces between the fields are still read.
    const Case cases[] = {
        {"#@ well 8\n#@ score -5\n", false, false},                         // one number; negative
        {"#@ well 8 x\n#@ score 12a\n", false, false},                      // not numbers
        {"#@ well 8 25 1\n#@ score 99999999999999999999\n", false, false},  // extra; overflow
        {"#@well 8 25\n# @ score 5\n#= score 5\n", false, false},           // not the mark
        {"#@ colour blue\n#@ score\n#@ well  8   25 \n", true, false},      // unknown key; no value
    };
    for (const Case& c : cases) {
        const RecordHeader h = ReadRecordHeader(c.text);
        EXPECT_EQ(h.sizeX.has_value(), c.hasWell) << c.text;
        EXPECT_EQ(h.score.has_value(), c.hasScore) << c.text;
        // No case has an "#@ ended" line, and none reads as finished.
        EXPECT_FALSE(h.Finished()) << c.text;
    }
    EXPECT_EQ(ReadRecordHeader("#@ well  8   25 \n").sizeY, 25);
}

// Reads a kept 1.24 record through the stream form. Only its first line names anything, so only
// the version is set.
TEST(RecordHeader, ARecordFromBeforeTheHeaderNamesOnlyItsVersion) {
    std::ifstream in(TUMBIX_SOURCE_DIR "/tests/sim/records/release-1.24-a.tsim");
    ASSERT_TRUE(in) << "the release record is missing";
    const RecordHeader h = ReadRecordHeader(in);
    EXPECT_EQ(h.version, "1.24");
    EXPECT_FALSE(h.sizeX.has_value());
    EXPECT_FALSE(h.Finished());
    // Without a "# Tumbix" first line the version stays empty.
    EXPECT_EQ(ReadRecordHeader("size 8 25\nstart\n").version, "");
}

// The stream form and the string form must agree on every field. The texts cover an empty text,
// blank lines, no final newline and CRLF endings.
TEST(RecordHeader, ATextHeldWholeReadsAsTheSameTextStreamed) {
    for (const std::string_view text :
         {"", "\n\n", "#@ score 5", "\xEF\xBB\xBF# Tumbix 1.23 game record\n#@ score 5\n",
          "# Tumbix 1.24 x\r\n# started 2026-12-17 09:05:03\r\n#@ well 8 25\r\n#@ ended stop\n\n",
          "\n# Tumbix 1.24 game record\n#@ longest-chain 3\n#@ score 9\n#@ daily 2026-12-18"}) {
        std::istringstream in{std::string(text)};
        const RecordHeader streamed = ReadRecordHeader(in);
        const RecordHeader whole = ReadRecordHeader(text);
        EXPECT_EQ(whole.version, streamed.version) << text;
        EXPECT_EQ(whole.sizeX, streamed.sizeX) << text;
        EXPECT_EQ(whole.sizeY, streamed.sizeY) << text;
        EXPECT_EQ(whole.score, streamed.score) << text;
        EXPECT_EQ(whole.longestChain, streamed.longestChain) << text;
        EXPECT_EQ(whole.ended, streamed.ended) << text;
        EXPECT_EQ(whole.daily, streamed.daily) << text;
        EXPECT_EQ(whole.startedAt, streamed.startedAt) << text;
    }
    // The byte order mark is taken off the first line only, and a record's version is read there.
    EXPECT_EQ(ReadRecordHeader(std::string_view("\xEF\xBB\xBF# Tumbix 1.23 game record\n")).version,
              "1.23");
    // A blank line before "# Tumbix" means that line is no longer first, so no version is read.
    EXPECT_EQ(ReadRecordHeader(std::string_view("\n# Tumbix 1.23 game record\n")).version, "");
}

}  // namespace
}  // namespace tumbix
