// Malformed script lines stop the run with "error: line N: REASON" and exit status 2,
// after everything printed before them; well-formed oddities run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "session/script_runner.h"

namespace {

// What one simulator run leaves behind: its exit status and the full text it wrote to the output
// and error streams.
struct ScriptRun {
    int status;
    std::string out;
    std::string err;
};

// Feeds the script from memory and captures both streams, so each case sees only its own run and
// nothing reaches the console.
ScriptRun RunText(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = tumbix::RunScript(in, out, err);
    return {status, out.str(), err.str()};
}

// One bad script and the start its error line must have; checking only a prefix pins the line
// number while leaving most reasons free in their wording.
struct Malformed {
    const char* script;
    const char* errorPrefix;  // the stderr line up to and including the line number
};

class MalformedLine : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedLine, StopsWithTheLineNumberAndStatus2) {
    const ScriptRun run = RunText(GetParam().script);
    EXPECT_EQ(run.status, 2);
    // rfind at position 0 is a starts-with test: it gives 0 only when the error text begins with
    // the prefix.
    EXPECT_EQ(run.err.rfind(GetParam().errorPrefix, 0), 0u) << run.err;
    // The first newline must be the last byte, so the error is one line and ends with its newline.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one error line";
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, MalformedLine,
    testing::Values(
        Malformed{"jump\n", "error: line 1: unknown command"},
        Malformed{"\n# comment\n\ttick\nTICK\n", "error: line 4: unknown command"},
        Malformed{"tick 0\n", "error: line 1:"}, Malformed{"tick 1000001\n", "error: line 1:"},
        Malformed{"tick -3\n", "error: line 1:"}, Malformed{"tick 2 2\n", "error: line 1:"},
        Malformed{"size 8\n", "error: line 1:"}, Malformed{"size 8 25 3\n", "error: line 1:"},
        Malformed{"key\n", "error: line 1:"},
        Malformed{"key +5\n", "error: line 1: not a decimal integer"},
        Malformed{"key 0x10\n", "error: line 1: not a decimal integer"},
        Malformed{"key 1.5\n", "error: line 1: not a decimal integer"},
        Malformed{"key -\n", "error: line 1: not a decimal integer"},
        Malformed{"key 2147483648\n", "error: line 1: not a decimal integer"},
        Malformed{"key -2147483649\n", "error: line 1: not a decimal integer"},
        Malformed{"bound\n", "error: line 1:"}, Malformed{"bound 5 6\n", "error: line 1:"},
        Malformed{"bound x\n", "error: line 1: not a decimal integer"},
        Malformed{"clock 99999999999999999999999999\n", "error: line 1:"},
        Malformed{"cell 9 0 1\n", "error: line 1: column 9 outside -1 to 8"},
        Malformed{"cell -2 0 1\n", "error: line 1:"}, Malformed{"cell 0 -5 1\n", "error: line 1:"},
        Malformed{"cell 0 26 1\n", "error: line 1:"}, Malformed{"pos 8 0\n", "error: line 1:"},
        Malformed{"pos 0 25\n", "error: line 1:"}, Malformed{"pos -1 0\n", "error: line 1:"},
        Malformed{"row 24\n", "error: line 1:"},
        Malformed{"row 24 1 2 3 4 5 6 7 8 9 10\n", "error: line 1:"},
        Malformed{"row -5 1\n", "error: line 1:"},
        Malformed{"set Speed 3\n", "error: line 1: unknown setting"},
        Malformed{"set Key0 3\n", "error: line 1: unknown setting"},
        Malformed{"set Key10 3\n", "error: line 1: unknown setting"},
        Malformed{"set sound 1\n", "error: line 1: unknown setting"},
        Malformed{"state Running\n", "error: line 1: unknown state"},
        Malformed{"state idle\n", "error: line 1: unknown state"},
        Malformed{"timer ON\n", "error: line 1:"},
        Malformed{"counters 0 0 -1 0\n", "error: line 1:"},
        Malformed{"joy 0 65536 0\n", "error: line 1:"}, Malformed{"joy 0 0 -1\n", "error: line 1:"},
        Malformed{"size 3 21\ncell 4 0 1\n", "error: line 2:"},
        Malformed{"tick\r\ntick\r\r\n", "error: line 2:"},
        Malformed{"tick\vx\n", "error: line 1:"}));

TEST(ScriptErrors, OutputBeforeTheBadLineStaysPrinted) {
    // interval 0 and start print their trace lines before the bad third line; the stop after it
    // must never run, so no Idle title appears.
    const ScriptRun run = RunText("interval 0\nstart\nbogus\nstop\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "error: line 3: unknown command 'bogus'\n");
    EXPECT_NE(run.out.find("error interval 0\n"), std::string::npos);
    EXPECT_NE(run.out.find("title Playing\n"), std::string::npos);
    EXPECT_EQ(run.out.find("title Idle"), std::string::npos) << "nothing after the bad line runs";
}

TEST(ScriptErrors, WellFormedOdditiesRun) {
    const ScriptRun run = RunText(
        "  # a comment line\n\n\t \ntick # trailing comment\r\nkey -0007\nclock -1\n"
        "cell -1 -4 0\nrow 25 0 0 0 0 0 0 0 0 0\nkey -2147483648\nset Key9 2147483647\n"
        "current -5 255 1000\nsyscmd 11#no space\nno-final-newline-is-fine-too-dump");
    EXPECT_EQ(run.status, 2) << "the last line is an unknown command";
    EXPECT_EQ(run.err.rfind("error: line 13:", 0), 0u) << run.err;
    // Of all these lines only syscmd 11 prints anything to the trace.
    EXPECT_EQ(run.out, "centre\n");
}

// The offending word is shown whole only when it is short and printable: an error line stays
// one short line, whatever the script holds.
TEST(ScriptErrors, ErrorLinesShowAtMost80BytesOfTheWordWithControlBytesEscaped) {
    const std::string eighty(80, 'x');
    // Its three bytes straddle the 80-byte cut after 79 ASCII bytes, and the expected text shows
    // the cut falling back to before the whole character.
    const std::string kana = "\xE3\x81\x82";  // one character of three bytes
    struct Shown {
        std::string script;
        std::string err;
    };
    // NUL shows as \0 and other control bytes as \x and two hex digits, a backslash is doubled,
    // and a word over 80 bytes is cut and followed by its full length; exactly 80 bytes still
    // shows whole.
    const Shown cases[] = {
        {std::string("bo\0gus\n", 7), "error: line 1: unknown command 'bo\\0gus'\n"},
        {std::string("key 1\0"
                     "2\n",
                     8),
         "error: line 1: not a decimal integer: '1\\02'\n"},
        {"timer o\x01n\\\n", "error: line 1: expected on or off, got 'o\\x01n\\\\'\n"},
        {"set " + eighty + " 1\n", "error: line 1: unknown setting '" + eighty + "'\n"},
        {"set " + eighty + "y 1\n",
         "error: line 1: unknown setting '" + eighty + "'... (81 bytes)\n"},
        {"state " + std::string(79, 's') + kana + "\n",
         "error: line 1: unknown state '" + std::string(79, 's') + "'... (82 bytes)\n"},
        {"key " + std::string(10'000'000, '7') + "\n", "error: line 1: not a decimal integer: '" +
                                                           std::string(80, '7') +
                                                           "'... (10000000 bytes)\n"},
    };
    for (const Shown& c : cases) {
        // Only the first 100 bytes label a failure, since one case holds a ten-million-byte line.
        SCOPED_TRACE(c.script.substr(0, 100));
        const ScriptRun run = RunText(c.script);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
    }
}

// A byte-order mark that an editor put at the start of the script is not part of line 1.
TEST(ScriptErrors, ByteOrderMarkAtTheStartIsSkipped) {
    const ScriptRun marked = RunText("\xEF\xBB\xBFsyscmd 11\n");
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, "centre\n");
    // Anywhere else it is an unknown command, as any other bytes would be.
    const ScriptRun later = RunText("syscmd 11\n\xEF\xBB\xBFsyscmd 11\n");
    EXPECT_EQ(later.status, 2);
    EXPECT_EQ(later.err.rfind("error: line 2: unknown command", 0), 0u) << later.err;
}

TEST(ScriptErrors, BrokenFrameAndPieceOutsideTheWellNeverCrash) {
    // Walls and floor edited away, a piece left outside a shrunken well: every walk stays
    // bounded and the run ends normally.
    const ScriptRun run = RunText(
        "size 3 21\nrow 21 0 0 0 0\ncell -1 21 0\ncell -1 0 0\nrow 20 9 9 9 9\n"
        "cell 3 19 9\nstate Playing\ntimer on\ncurrent 9 9 9\npos 0 5\naction 5\naction 5\n"
        "action 1\nstate Playing\ntimer on\npos 2 20\nsize 1 21\naction 6\naction 1\n"
        "tick\ncurrent 8 1 1\nland\nstart\nsize 1000 1000\nsize 1 21\ndump\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // The trace must hold the final size line directly followed by end, so the last dump ran to
    // its close.
    EXPECT_NE(run.out.find("size 1 21\nend\n"), std::string::npos);
}

// `tick COUNT` prints exactly what COUNT single ticks print: falls, landings, chains, spawns
// and the game's end alike.
TEST(TickCount, IsThatManySingleTicks) {
    // A narrow well and a fixed clock keep the game reproducible and short enough for 400 ticks to
    // end it, which the last check confirms.
    const std::string setup = "size 3 21\nset Level 2\nclock 4242\nstart\n";
    for (int count : {1, 2, 21, 60, 400}) {
        std::string singles;
        for (int i = 0; i < count; ++i) {
            singles += "tick\n";
        }
        // The same setup, run once with a count and once with that many tick lines, must print
        // byte for byte the same trace.
        const ScriptRun once = RunText(setup + "tick " + std::to_string(count) + "\ndump\n");
        const ScriptRun many = RunText(setup + singles + "dump\n");
        EXPECT_EQ(once.status, 0) << once.err;
        EXPECT_EQ(once.out, many.out) << count << " ticks";
    }
    EXPECT_NE(RunText(setup + "tick 400\n").out.find("gameover"), std::string::npos)
        << "the longest run must reach the game's end";
}

}  // namespace
