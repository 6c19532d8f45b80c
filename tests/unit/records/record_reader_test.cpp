// Reading a record back for a replay: what a record holds, and what it cannot.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "records/record_reader.h"

namespace tumbix {
namespace {

using Kind = ScriptCommand::Kind;

// Fifteen command lines carry steps; the version line, the plain comments and the "#=" lines add
// none.
TEST(RecordReader, SetupLinesEventsAndTheirPace) {
    const std::string record =
        "# Tumbix 1.24 game record\n"
        "set Sound 0\nset Key3 10\nsize 10 30\nafternext 8 8 8\n"
        "state Playing\ntimer on\njoy 1 32768 32768\ntimer off\nstate Idle\n"
        "clock 12345\nstart  # +0\ntick 7  # +500\nkey 37  # +1234\nsyscmd 11\n"
        "#= counters 00000 00000 00001 00\n"
        "pause  # +90\n# ended by stop\n#= row 0 0 0\n#= counters 00003 00001 00002 01\r\n";
    const ReplayScript script = ReadRecord(record);
    const auto& s = script.steps;
    // The steps in order: two sets, size, afternext, two states, two timers, joy, clock, start,
    // tick, key, syscmd and pause.
    ASSERT_EQ(s.size(), 15u);
    EXPECT_EQ(s[0].command.kind, Kind::Set);
    EXPECT_EQ(s[0].command.option->field, "Sound");
    EXPECT_EQ(s[1].command.value, 10);
    EXPECT_EQ(s[2].command.kind, Kind::Size);
    EXPECT_EQ(s[2].command.y, 30);
    EXPECT_EQ(s[3].command.slot, ScriptCommand::Slot::AfterNext);
    EXPECT_EQ(s[4].command.state, GameState::Playing);
    EXPECT_EQ(s[5].command.kind, Kind::Timer);
    EXPECT_EQ(s[5].command.value, 1);
    EXPECT_EQ(s[6].command.event, (GameEvent{GameEvent::Kind::Joystick, 1, 32768, 32768}));
    EXPECT_EQ(s[9].command.kind, Kind::Clock);
    EXPECT_EQ(s[9].command.value, 12345);
    EXPECT_EQ(s[11].command.count, 7);
    // The pace comes from the trailing "# +500" comment on the tick's own line.
    EXPECT_EQ(s[11].delayMs, 500);
    EXPECT_EQ(s[12].command.event, (GameEvent{GameEvent::Kind::Key, 37}));
    EXPECT_EQ(s[12].delayMs, 1234);
    // syscmd 11 has no "# +" comment, so its delay is read as 0.
    EXPECT_EQ(s[13].delayMs, 0);
    EXPECT_EQ(s[14].command.event, GameEvent::Of(GameEvent::Kind::Pause));
    EXPECT_EQ(s[14].delayMs, 90);
    // The last line ends in "\r\n", and the stated counters hold no carriage return.
    EXPECT_EQ(script.finalCounters, "00003 00001 00002 01");
    // The end is the last block of stated lines: the checkpoint before `pause` is not in it.
    EXPECT_EQ(script.stated,
              (std::vector<std::string>{"row 0 0 0", "counters 00003 00001 00002 01"}));
}

// Each line here must be refused, and the refusal must carry the reader's own reason text.
TEST(RecordReader, LinesNoRecordHoldsAreRefusedWithTheirNumber) {
    struct Case {
        std::string line;
        std::string reason;
    };
    const Case cases[] = {
        {"row 24 1 1", "row is not a line of a game record"},
        {"cell 0 0 1", "cell is not a line of a game record"},
        {"current 1 2 3", "current is not a line of a game record"},
        {"land", "land is not a line of a game record"},
        {"dump", "dump is not a line of a game record"},
        {"action 1", "action is not a line of a game record"},
        {"interval 5", "interval is not a line of a game record"},
        {"size 1000 1000", "a record's well is at most 80 x 50"},
        {"size 81 25", "a record's well is at most 80 x 50"},
        {"set Wait 100000", "a record's Wait is at most 500"},
        {"set ERASE 1", "unknown setting 'ERASE'"},
        {"key x", "not a decimal integer: 'x'"},
        {"joy 1 70000 0", "joystick X 70000 outside 0 to 65535"},
        {"tick 0", "tick count 0 outside 1 to 1000000"},
        {"state Over", "unknown state 'Over'"},
        {"jump", "unknown command 'jump'"},
        // A bound key is recorded as one of the six play actions, nothing else.
        {"bound 4", "bound 4 is no play action a key can be bound to"},
        {"bound 9", "bound 9 is no play action a key can be bound to"},
        {"bound 10", "bound 10 is no play action a key can be bound to"},
        {"bound -1", "bound -1 is no play action a key can be bound to"},
    };
    for (const Case& c : cases) {
        try {
            ReadRecord("start\n" + c.line + "\n");
            ADD_FAILURE() << c.line << " was read";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), 2) << c.line;
            EXPECT_EQ(std::string(e.what()), c.reason) << c.line;
        }
    }
}

// Every bound value the refusal cases leave, 0 to 3, 5 and 6, is read as a bound key.
TEST(RecordReader, BoundKeysOfThePlayActionsAreRead) {
    const ReplayScript script =
        ReadRecord("start\nbound 0\nbound 1\nbound 2\nbound 3\nbound 5\nbound 6\n");
    // One start plus six bound lines gives seven steps, and step 6 is "bound 6".
    ASSERT_EQ(script.steps.size(), 7u);
    EXPECT_EQ(script.steps[6].command.event.kind, GameEvent::Kind::BoundKey);
    EXPECT_EQ(script.steps[6].command.event.code, 6);
}

// Each line stays inside the tick count's own range, so only the total can be refused.
TEST(RecordReader, BoundsWhatAFileCanCost) {
    // More ticks than a game can last, spread over short lines.
    std::string ticks = "start\n";
    // There are 21 lines of 1000000 ticks each, 21000000 ticks in all.
    for (int i = 0; i < 21; ++i) {
        ticks += "tick 1000000\n";
    }
    EXPECT_THROW(ReadRecord(ticks), ScriptError);
    // A line longer than any a record has: refused without reading it whole.
    std::istringstream endless("start\n" + std::string(kMaxRecordLineBytes + 1, 'x'));
    try {
        ReadRecord(endless);
        ADD_FAILURE() << "an overlong line was read";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 2);
    }
    // The 1.24 record's widest line is far inside the bound.
    EXPECT_NO_THROW(ReadRecord("size 80 50\nstart\ntick 1000000\n" + std::string("#= row 0") +
                               std::string(4000, ' ') + "\n"));
}

// What a read left of a record, or the refusal it met, as one text to compare.
std::string ReadAs(const std::function<ReplayScript()>& read) {
    // The text lists the steps, then the stated lines, then the header fields, so two reads agree
    // only when all of these match.
    std::string out;
    try {
        const ReplayScript script = read();
        for (const ReplayStep& step : script.steps) {
            const ScriptCommand& c = step.command;
            // Each step is written as its kind as a number, then value, x, y and count, so any
            // field that differs shows up.
            out += std::to_string(static_cast<int>(c.kind)) + ' ' + std::to_string(c.value) + ' ' +
                   std::to_string(c.x) + ' ' + std::to_string(c.y) + ' ' + std::to_string(c.count);
            // Only an Event command has its event written back as a script line, and every step
            // ends with its delay.
            out += ' ' + (c.kind == Kind::Event ? ScriptLine(c.event) : "") + " +" +
                   std::to_string(step.delayMs) + '\n';
        }
        for (const std::string& stated : script.stated) {
            out += "#= " + stated + '\n';
        }
        const RecordHeader& h = script.header;
        out += "counters " + script.finalCounters + " version " + h.version + " started " +
               h.startedAt + " ended " + h.ended + " score " + std::to_string(h.score.value_or(-1));
    } catch (const ScriptError& e) {
        // On a refusal, all text built so far is dropped, leaving only "line N: reason".
        out = "line " + std::to_string(e.line()) + ": " + e.what();
    }
    return out;
}

TEST(RecordReader, ATextHeldWholeReadsAsTheSameTextStreamed) {
    // This is '#' plus kMaxRecordLineBytes - 1 spaces, a comment line exactly at the bound; one
    // more space puts it over.
    const std::string longest = "#" + std::string(kMaxRecordLineBytes - 1, ' ');
    const struct {
        std::string text;
        std::string_view shows;  // in what the read left, when the two agree
    } cases[] = {
        {"", "counters  version "},
        {"\n", "counters  version "},
        {"start", "+0\n"},
        {"start\n\n\ntick 2  # +40\n\n", "+40\n"},
        {"\xEF\xBB\xBF# Tumbix 1.24 game record\r\n# started 2026-12-17 09:05:03\r\nstart\r\n"
         "#= counters 1 2 3 4\r\n#@ score 7\r\n#@ ended stop",
         "counters 1 2 3 4 version 1.24 started 2026-12-17 09:05:03 ended stop score 7"},
        {std::string("start\n\0tick\n", 12), "line 2: "},
        {"start\nrow 0 1 2\n", "line 2: "},
        {"start\n" + longest, "+0\n"},
        {"start\n" + longest + "\ntick", "tick"},
        {"start\n" + longest + " \ntick", "line 2: line longer than"},
        {"start\n" + longest + " ", "line 2: line longer than"},
    };
    // The cases cover an empty text, a BOM with CRLF lines and "#@" header lines, an embedded NUL,
    // and lines at and just past the length bound, with or without a final newline.
    for (const auto& c : cases) {
        // The label is cut to 60 characters because the longest texts are thousands of bytes.
        const std::string label = c.text.substr(0, 60);
        // This read takes the whole text through the string_view overload.
        const std::string whole = ReadAs([&] { return ReadRecord(std::string_view(c.text)); });
        const std::string streamed = ReadAs([&] {
            // This read streams the same text through the istream overload.
            std::istringstream in(c.text);
            return ReadRecord(in);
        });
        // Both reads must agree on success and on refusal, down to the line number and the reason.
        EXPECT_EQ(whole, streamed) << label;
        EXPECT_NE(whole.find(c.shows), std::string::npos) << label << " read as: " << whole;
    }
}

}  // namespace
}  // namespace tumbix
