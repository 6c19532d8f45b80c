// The replay on its own: the order in which it hands out a record's lines, its pace at each
// speed, its pause and its rewind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/replay.h"

namespace tumbix {
namespace {

Replay ReplayOf(const std::string& record, int speed = 1, int64_t startMs = 0) {
    return Replay(ReadRecord(record), speed, startMs, 0, SettingsRecord(), 0);
}

std::string KindOf(const std::optional<GameEvent>& event) {
    if (!event) {
        return "end";
    }
    switch (event->kind) {
        case GameEvent::Kind::Start:
            return "start";
        case GameEvent::Kind::Tick:
            return "tick";
        case GameEvent::Kind::Key:
            return "key " + std::to_string(event->code);
        default:
            return "other";
    }
}

TEST(Replay, HandsOutSetupLinesThenEachEventWithTheDelayBeforeTheNext) {
    Replay replay =
        ReplayOf("set Wait 50\nclock 7\nstart  # +0\ntick 3  # +1000\nclock 9\nkey 37  # +250\n");
    struct Step {
        const char* event;
        int setupLines;  // handed to the session just before the event
        int64_t nextDelayMs;
    };
    // A run of ticks comes at Timer1's period (here 500), the others at their recorded delay.
    const Step steps[] = {
        {"start", 2, 1000}, {"tick", 0, 500}, {"tick", 0, 500},
        {"tick", 0, 250},   {"key 37", 1, 0}, {"end", 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.event);
        int setupLines = 0;
        const std::optional<GameEvent> event =
            replay.TakeEvent([&](const ScriptCommand&) { ++setupLines; });
        EXPECT_EQ(KindOf(event), step.event);
        EXPECT_EQ(setupLines, step.setupLines);
        if (!event) {
            break;
        }
        replay.Delivered(0);
        replay.NoteNextDelay(500);
        replay.Schedule(0);
        EXPECT_EQ(replay.WaitMs(0), step.nextDelayMs);
    }
    EXPECT_TRUE(replay.AtEnd());
}

TEST(Replay, ItsPaceFollowsTheSpeedAndCountsTheTimeAStepTook) {
    struct Case {
        int64_t delayMs;  // of the next event in the record
        int speed;
        int64_t elapsedMs;  // since the last event, before the next is scheduled
        int64_t waitMs;
    };
    const Case cases[] = {
        {1000, 1, 0, 1000},      {1000, 2, 0, 500},  {1000, 4, 100, 150},
        {1000, 1, 400, 600},     {1000, 1, 5000, 0},  // a long step: the next is due at once
        {500'000, 1, 0, 60'000},                      // a long thought: a minute at most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delayMs) + " ms at " + std::to_string(c.speed) + "x after " +
                     std::to_string(c.elapsedMs));
        Replay replay =
            ReplayOf("start  # +0\nkey 37  # +" + std::to_string(c.delayMs) + "\n", c.speed);
        ASSERT_EQ(KindOf(replay.TakeEvent([](const ScriptCommand&) {})), "start");
        replay.Delivered(10'000);
        replay.NoteNextDelay(500);
        replay.Schedule(10'000 + c.elapsedMs);
        EXPECT_EQ(replay.WaitMs(10'000 + c.elapsedMs), c.waitMs);
        EXPECT_TRUE(replay.Due(10'000 + c.elapsedMs + c.waitMs));
        if (c.waitMs > 0) {
            EXPECT_FALSE(replay.Due(10'000 + c.elapsedMs + c.waitMs - 1));
        }
    }
}

TEST(Replay, ASpeedChangeReschedulesFromNow) {
    Replay replay = ReplayOf("start  # +0\nkey 37  # +1000\n");
    replay.TakeEvent([](const ScriptCommand&) {});
    replay.Delivered(0);
    replay.NoteNextDelay(500);
    replay.Schedule(0);
    replay.SetSpeed(4, 100);
    EXPECT_EQ(replay.Speed(), 4);
    EXPECT_EQ(replay.WaitMs(100), 150);  // 250 ms after the last event, 100 of them gone
    replay.SetSpeed(0, 100);             // never slower than the record
    EXPECT_EQ(replay.Speed(), 1);
}

TEST(Replay, APauseKeepsAWaitingStepsTimeAndOtherwiseStartsThePaceAfresh) {
    Replay replay = ReplayOf("start  # +0\nkey 37  # +1000\n");
    replay.TakeEvent([](const ScriptCommand&) {});
    replay.Delivered(0);
    replay.NoteNextDelay(500);
    replay.Schedule(0);

    replay.Hold(120);
    EXPECT_TRUE(replay.Paused());
    EXPECT_FALSE(replay.Scheduled());
    EXPECT_FALSE(replay.Due(5000));
    EXPECT_EQ(replay.Release(9000, true), 120);  // the step's own wait goes on
    EXPECT_FALSE(replay.Paused());

    replay.Hold(std::nullopt);
    EXPECT_EQ(replay.Release(20'000, false), std::nullopt);
    EXPECT_EQ(replay.WaitMs(20'000), 1000);  // as if the last event had just come
}

TEST(Replay, ARewindStartsTheRecordAgainAndCountsLandingsFromThere) {
    Replay replay(ReadRecord("clock 7\nstart  # +0\nkey 32  # +10\n"), 1, 0, 5, SettingsRecord(),
                  0);
    EXPECT_EQ(replay.Landing(8), 3);
    std::vector<int32_t> clocks;
    const auto setup = [&](const ScriptCommand& c) {
        if (c.kind == ScriptCommand::Kind::Clock) {
            replay.SetClock(static_cast<uint32_t>(c.value));
            clocks.push_back(c.value);
        }
    };
    replay.TakeEvent(setup);
    replay.TakeEvent(setup);
    EXPECT_EQ(replay.Clock(), 7u);
    EXPECT_EQ(KindOf(replay.TakeEvent(setup)), "end");

    replay.Rewind(11);
    EXPECT_EQ(replay.Clock(), 0u);
    EXPECT_EQ(replay.Landing(11), 0);
    EXPECT_FALSE(replay.AtEnd());
    replay.TakeSetup(setup);  // up to the first event, not beyond
    EXPECT_EQ(clocks, (std::vector<int32_t>{7, 7}));
    EXPECT_EQ(KindOf(replay.TakeEvent(setup)), "start");
}

TEST(Replay, ItsEndHoldsThePositionAndSchedulesNothing) {
    Replay replay = ReplayOf("start  # +0\nkey 37  # +1000\n");
    replay.TakeEvent([](const ScriptCommand&) {});
    replay.Delivered(0);
    replay.NoteNextDelay(500);
    replay.Schedule(0);
    replay.End();
    EXPECT_TRUE(replay.Over());
    EXPECT_EQ(replay.WaitMs(0), std::nullopt);
    EXPECT_FALSE(replay.Due(5000));
}

}  // namespace
}  // namespace tumbix
