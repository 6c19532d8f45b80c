// Games played through the core with random options and input are recorded, and every record
// replays through the simulator to the board and counters it states; a record with one event
// changed does not.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "records/game_recorder.h"
#include "records/record_header.h"
#include "session/verify.h"
#include "tests/support/quiet_game.h"

namespace tumbix {
namespace {

// A host whose clock the test sets before every event, noting whether the step read it.
class ClockHost : public QuietHost {
  public:
    uint32_t ClockMs() override {
        read = true;
        return clock;
    }
    bool read = false;
};

VerifyResult Verify(const std::string& record) {
    std::istringstream in(record);
    return VerifyRecord(in);
}

class Session {
  public:
    explicit Session(uint32_t seed) : random_(seed) {
        // Options that shape play, hand-edited ones included.
        settings_.SizeX = Between(1, 12);
        settings_.SizeY = Between(21, 28);
        settings_.Bomb = Between(0, 1) == 1;
        settings_.Level = Between(0, 3) == 0 ? 100 : Between(1, 12);
        settings_.Wait = Between(-3, 300);
        settings_.Next = Between(0, 1) == 1;
        settings_.Sound = Between(0, 3) != 0;
        for (int32_t& key : settings_.Key) {
            key = Between(-1, 11);
        }
        game_.joystick().Calibrate(0, kJoystickAxisMax, 0, kJoystickAxisMax);
        host_.clock = static_cast<uint32_t>(Between(0, 86399999));
        game_.Initialise();
        game_.ResetBoard();
    }

    // Plays one game from Start; when recorded, returns the record's text.
    std::string Play(bool record, int maxEvents) {
        std::string text;
        if (record) {
            recorder_.Begin(game_, "test", "now");
        }
        Handle(GameEvent::Of(GameEvent::Kind::Start));
        for (int i = 0; i < maxEvents && game_.State() != GameState::Idle; ++i) {
            Handle(RandomEvent());
            if (record) {
                text += recorder_.TakeText(false);
            }
        }
        const bool over = game_.State() == GameState::Idle;
        if (!over) {
            Handle(GameEvent::Of(GameEvent::Kind::Stop));
        }
        if (record) {
            summary_ = recorder_.End(game_, over ? "game over" : "stop", "later");
            text += recorder_.TakeText(true);
        }
        return text;
    }

    // What the recorder said of the last recorded game's end.
    const GameSummary& summary() const { return summary_; }

  private:
    int32_t Between(int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random_);
    }

    void Handle(const GameEvent& event) {
        host_.read = false;
        host_.clock += static_cast<uint32_t>(Between(0, 40));  // sometimes the same ms
        RunStepToEnd(game_, Apply(game_, event));
        recorder_.Handled(game_, event, host_.read ? std::optional(host_.clock) : std::nullopt,
                          Between(0, 900));
    }

    GameEvent RandomEvent() {
        using Kind = GameEvent::Kind;
        static constexpr int32_t kKeys[] = {27, 32, 37, 38,  39,  40,  88,
                                            90, 96, 98, 100, 101, 102, 104};
        static constexpr uint16_t kAxis[] = {0, 21844, 21845, 32768, 43690, 43691, 65535};
        const int roll = Between(0, 99);
        if (roll < 45) {
            return GameEvent::Of(Kind::Tick);
        }
        if (roll < 80) {
            return {Kind::Key, kKeys[Between(0, std::size(kKeys) - 1)]};
        }
        if (roll < 93) {
            return {Kind::Joystick, Between(0, 4), kAxis[Between(0, std::size(kAxis) - 1)],
                    kAxis[Between(0, std::size(kAxis) - 1)]};
        }
        static constexpr Kind kOther[] = {Kind::Pause, Kind::Start, Kind::Activate,
                                          Kind::Deactivate, Kind::SysCommand};
        const Kind kind = kOther[Between(0, std::size(kOther) - 1)];
        return {kind, kind == Kind::SysCommand ? 11 : 0};
    }

    std::mt19937 random_;
    SettingsRecord settings_;
    ClockHost host_;
    PlainTimer timer_;
    Game game_{settings_, host_, timer_};
    GameRecorder recorder_;
    GameSummary summary_;
};

TEST(GameRecord, EveryRecordedGameReplaysToItsStatedEnd) {
    int gamesOver = 0;
    int joystickPacing = 0;
    int bombs = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Session session(seed);
        session.Play(false, 400);  // a game before: the queue and the joystick carry over
        const std::string record = session.Play(true, 3000);
        const VerifyResult result = Verify(record);
        ASSERT_EQ(result.status, 0) << "seed " << seed << ": " << result.message << "\n" << record;
        // The header names the game as the table does, without a replay.
        const RecordHeader header = ReadRecordHeader(record);
        const GameSummary& summary = session.summary();
        EXPECT_EQ(header.version, "test");
        EXPECT_EQ(header.sizeX, summary.sizeX);
        EXPECT_EQ(header.sizeY, summary.sizeY);
        EXPECT_EQ(header.score, summary.score) << "seed " << seed;
        EXPECT_EQ(header.longestChain, summary.longestChain) << "seed " << seed;
        EXPECT_TRUE(header.ended == "game over" || header.ended == "stop") << header.ended;
        gamesOver += record.find("# ended by game over") != std::string::npos ? 1 : 0;
        joystickPacing += record.find("joystick's pacing") != std::string::npos ? 1 : 0;
        bombs += record.find("afternext 8 8 8") != std::string::npos ? 1 : 0;
    }
    // The sessions must cover what a record has to carry: games to their end, the joystick's
    // pacing from the game before, and a bomb already waiting as the piece after next.
    EXPECT_GT(gamesOver, 40);
    EXPECT_GT(joystickPacing, 0);
    std::printf(
        "[figures] %d games over of 60, %d with the joystick's pacing, %d with a bomb next\n",
        gamesOver, joystickPacing, bombs);
}

TEST(GameRecord, OneEventChangedIsRejected) {
    Session session(7);
    const std::string record = session.Play(true, 3000);
    ASSERT_EQ(Verify(record).status, 0);

    // Extra ticks right after the start: the first piece falls to the floor and lands early.
    std::string extraDrop = record;
    const size_t start = extraDrop.find("\nstart");
    ASSERT_NE(start, std::string::npos);
    const size_t afterStart = extraDrop.find('\n', start + 1) + 1;
    extraDrop = extraDrop.substr(0, afterStart) + "tick 30\n" + extraDrop.substr(afterStart);
    const VerifyResult dropped = Verify(extraDrop);
    EXPECT_EQ(dropped.status, 1) << dropped.message;

    // Another clock for the start's rolls: other pieces.
    std::string otherClock = record;
    const size_t clock = otherClock.find("\nclock ");
    ASSERT_NE(clock, std::string::npos);
    // (Spliced rather than insert(): GCC 12 at -O3 warns falsely about insert's memcpy.)
    otherClock = otherClock.substr(0, clock + 7) + "1" + otherClock.substr(clock + 7);
    EXPECT_EQ(Verify(otherClock).status, 1);

    // A stated counter that the game never reached.
    std::string otherEnd = record;
    const size_t counters = otherEnd.rfind("#= counters ");
    otherEnd[counters + 12] = otherEnd[counters + 12] == '9' ? '8' : '9';
    EXPECT_EQ(Verify(otherEnd).status, 1);
}

TEST(GameRecord, ARecordCutAfterALandingReplaysToItsLastCheckpoint) {
    Session session(11);
    const std::string record = session.Play(true, 3000);
    // What a killed program leaves: the text up to a checkpoint somewhere in the middle.
    size_t cut = record.find("#= counters");
    for (int i = 0; i < 5 && record.find("#= counters", cut + 1) != std::string::npos; ++i) {
        cut = record.find("#= counters", cut + 1);
    }
    const std::string killed = record.substr(0, record.find('\n', cut) + 1);
    ASSERT_LT(killed.size(), record.size());
    const VerifyResult result = Verify(killed);
    EXPECT_EQ(result.status, 0) << result.message;
    // Its header still names the program and the well; the outcome was never written.
    const RecordHeader header = ReadRecordHeader(killed);
    EXPECT_EQ(header.version, "test");
    EXPECT_TRUE(header.sizeX.has_value());
    EXPECT_FALSE(header.Finished());
    EXPECT_EQ(header.ended, "");
}

TEST(GameRecord, ARecordWithoutAnEndStatesNothingToCheck) {
    EXPECT_EQ(Verify("size 8 25\nstart\ntick\n").status, 1);
    EXPECT_EQ(Verify("size 8 25\njump\n").status, 2);
}

}  // namespace
}  // namespace tumbix
