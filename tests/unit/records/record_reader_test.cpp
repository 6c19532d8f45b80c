// Reading a record back for the window's replay.
#include <gtest/gtest.h>

#include <string>

#include "records/record_reader.h"

namespace tumbix {
namespace {

TEST(RecordReader, SetupLinesEventsAndTheirPace) {
    const std::string record =
        "# Tumbix 1.24 game record\n"
        "set Sound 0\nset Key3 10\nsize 10 30\nafternext 8 8 8\n"
        "state Playing\ntimer on\njoy 1 32768 32768\ntimer off\nstate Idle\n"
        "clock 12345\nstart  # +0\ntick 7  # +500\nkey 37  # +1234\nsyscmd 11\n"
        "#= counters 00000 00000 00001 00\n"
        "pause  # +90\n# ended by stop\n#= row 0 0 0\n#= counters 00003 00001 00002 01\n";
    std::string error;
    const auto script = ReadRecord(record, &error);
    ASSERT_TRUE(script) << error;
    using K = ReplayStep::Kind;
    ASSERT_EQ(script->steps.size(), 15u);
    EXPECT_EQ(script->steps[0].kind, K::Set);
    EXPECT_EQ(script->steps[0].name, "Sound");
    EXPECT_EQ(script->steps[1].value, 10);
    EXPECT_EQ(script->steps[2].kind, K::Size);
    EXPECT_EQ(script->steps[2].values[1], 30);
    EXPECT_EQ(script->steps[3].kind, K::AfterNext);
    EXPECT_EQ(script->steps[4].state, GameState::Playing);
    EXPECT_EQ(script->steps[5].kind, K::Timer);
    EXPECT_EQ(script->steps[5].value, 1);
    EXPECT_EQ(script->steps[6].event, (GameEvent{GameEvent::Kind::Joystick, 1, 32768, 32768}));
    EXPECT_EQ(script->steps[9].kind, K::Clock);
    EXPECT_EQ(script->steps[9].value, 12345);
    EXPECT_EQ(script->steps[11].count, 7);
    EXPECT_EQ(script->steps[11].delayMs, 500);
    EXPECT_EQ(script->steps[12].event, (GameEvent{GameEvent::Kind::Key, 37}));
    EXPECT_EQ(script->steps[12].delayMs, 1234);
    EXPECT_EQ(script->steps[13].delayMs, 0);
    EXPECT_EQ(script->steps[14].event, GameEvent::Of(GameEvent::Kind::Pause));
    EXPECT_EQ(script->steps[14].delayMs, 90);
    EXPECT_EQ(script->finalCounters, "00003 00001 00002 01");
}

TEST(RecordReader, LinesNoRecordHoldsAreRefused) {
    for (const char* line : {"row 24 1 1\n", "cell 0 0 1\n", "land\n", "dump\n", "set ERASE 1\n",
                             "key x\n", "joy 1 70000 0\n", "tick 0\n", "state Over\n", "jump\n"}) {
        std::string error;
        EXPECT_FALSE(ReadRecord(std::string("start\n") + line, &error)) << line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace tumbix
