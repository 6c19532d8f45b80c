// The session's rules, driven with a fake clock: input during a step, held commands, dialogs,
// a close during a step, what a record holds and a replay's pace.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "records/record_header.h"
#include "session/headless.h"
#include "session/script_runner.h"
#include "session/session.h"
#include "session/verify.h"
#include "tests/unit/session/session_fakes.h"

namespace tumbix {
namespace {

class SessionTest : public ::testing::Test {
  protected:
    SessionTest() {
        session.Initialise(now);
        session.ResetBoard();
    }

    // Script lines, set up as the simulator would.
    void RunSetup(const std::string& lines) {
        std::istringstream in(lines);
        std::string line;
        while (std::getline(in, line)) {
            const Board& b = session.game().board();
            if (const auto command = ReadScriptLine(line, {b.SizeX(), b.SizeY()})) {
                wake = session.Execute(*command, now);
            }
        }
    }
    // A game under way whose piece sits just above a run of two: a drop erases three.
    void PieceOverARun() {
        RunSetup("state Playing\ntimer on\nrow 24 1 1\ncurrent 1 2 3\npos 2 20");
    }
    // The same piece on the floor: the next tick lands it.
    void PieceOnTheFloor() {
        RunSetup("state Playing\ntimer on\nrow 24 1 1\ncurrent 1 2 3\npos 2 24");
    }

    void Advance(int64_t ms) {
        now.steadyMs += ms;
        now.dayMs += static_cast<uint32_t>(ms);
    }
    // Lets the session's waits pass, resuming as a front end's timer would.
    void RunOut() {
        for (int guard = 0; wake.kind != Wake::Kind::Nothing && guard < 10000; ++guard) {
            if (wake.kind == Wake::Kind::Notice) {
                wake = session.NoticeClosed(now);
            } else {
                Advance(wake.ms);
                wake = session.Resume(now);
            }
        }
    }

    LogView view;
    StateTimer timer;
    Session session{view, timer};
    Now now{1000, 36'000'000};
    Wake wake;
};

TEST_F(SessionTest, AWaitIsNamedOnceAndResumedOnTime) {
    view.soundMs = 300;
    PieceOverARun();
    wake = session.Input(InputMessage::Key(kVkSpace), now);
    // The landing's sound is asynchronous; the chain pause is the first wait, Wait ms long.
    ASSERT_TRUE(session.InStep());
    EXPECT_EQ(wake, (Wake{Wake::Kind::After, 200}));
    EXPECT_EQ(session.WaitingPause(), 200);
    EXPECT_EQ(view.log.back(), "flush");  // what was drawn is shown first
    // Too early: nothing happens, and the wait left is named again.
    Advance(150);
    EXPECT_EQ(session.Resume(now), (Wake{Wake::Kind::After, 50}));
    Advance(50);
    wake = session.Resume(now);
    // The erase sound is synchronous: the session waits for its length.
    EXPECT_TRUE(view.Logged("sound 1 sync"));
    EXPECT_EQ(wake, (Wake{Wake::Kind::After, 300}));
    RunOut();
    EXPECT_FALSE(session.InStep());
    EXPECT_EQ(view.stepsEnded, 1);
}

TEST_F(SessionTest, InputDuringAStepFollowsTheInputRule) {
    struct Case {
        bool playerStarted;  // a drop key started the landing, else a tick
        InputMessage input;
        const char* logged;  // what the input left behind once the step is over
        bool minimisedAtOnce;
    };
    const Case cases[] = {
        {true, InputMessage::Key(kVkLeft), "moved", false},
        {false, InputMessage::Key(kVkLeft), "", false},
        {false, InputMessage::Key(kVkEscape), "", true},
        {true, InputMessage::Key(kVkEscape), "minimise", false},
        {true, InputMessage::Joy(0, 0, 32768), "", false},
        // A key the player bound to a move is held and dropped as the table's keys are.
        {true, InputMessage::BoundKey(5), "moved", false},
        {false, InputMessage::BoundKey(5), "", false},
    };
    // Lands the piece as the case says, hands the input over during the landing's wait, lets
    // the step end; returns where the next piece stands and whether the window was minimised
    // at once.
    const auto play = [&](const Case& c, bool withInput, bool* minimisedAtOnce) {
        LogView log;
        StateTimer t;
        Session s(log, t);
        s.Initialise(now);
        s.ResetBoard();
        for (const char* line : {"state Playing", "timer on", "row 24 1 1", "current 1 2 3",
                                 c.playerStarted ? "pos 2 20" : "pos 2 24"}) {
            s.Execute(*ReadScriptLine(line, {8, 25}), now);
        }
        Wake w = c.playerStarted ? s.Input(InputMessage::Key(kVkSpace), now) : s.Tick(now);
        EXPECT_TRUE(s.InStep());
        log.log.clear();
        if (withInput) {
            w = s.Input(c.input, now);
        }
        *minimisedAtOnce = log.Logged("minimise");
        Now later = now;
        for (int guard = 0; w.kind != Wake::Kind::Nothing && guard < 100; ++guard) {
            later.steadyMs += w.ms;
            w = w.kind == Wake::Kind::Notice ? s.NoticeClosed(later) : s.Resume(later);
        }
        EXPECT_FALSE(s.InStep());
        return std::pair(s.game().position().x, log.Logged("minimise"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playerStarted ? "player's" : "tick's") + " step, input " +
                     std::to_string(c.input.code));
        bool minimisedAtOnce = false;
        bool unused = false;
        const auto [x, minimised] = play(c, true, &minimisedAtOnce);
        const auto [xWithout, minimisedWithout] = play(c, false, &unused);
        EXPECT_FALSE(minimisedWithout);
        EXPECT_EQ(minimisedAtOnce, c.minimisedAtOnce);
        // A held move acts on the next piece, once it has spawned.
        EXPECT_EQ(x == xWithout - 1, std::string(c.logged) == "moved");
        EXPECT_EQ(minimised, c.minimisedAtOnce || std::string(c.logged) == "minimise");
    }
}

TEST_F(SessionTest, CommandsWaitForTheStepOrADialogAndActInOrder) {
    PieceOverARun();
    wake = session.Input(InputMessage::Key(kVkSpace), now);
    ASSERT_TRUE(session.InStep());
    view.log.clear();
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Pause), now);
    wake = session.Command(5, now);
    wake = session.Tick(now);  // the timer's tick is dropped, not held
    EXPECT_TRUE(view.log.empty());
    RunOut();
    // The step's own effects first, then the commands in the order they came.
    const auto paused = std::find(view.log.begin(), view.log.end(), "title Paused");
    const auto command = std::find(view.log.begin(), view.log.end(), "command 5");
    ASSERT_NE(paused, view.log.end());
    ASSERT_NE(command, view.log.end());
    EXPECT_LT(paused, command);

    // A dialog holds commands as a step does, until the front end hands them on.
    view.log.clear();
    session.BeginModal();
    wake = session.Command(7, now);
    EXPECT_FALSE(view.Logged("command 7"));
    // Its end asks to be resumed at once, and the command acts then, not before.
    wake = session.EndModal(now);
    EXPECT_EQ(wake, (Wake{Wake::Kind::After, 0}));
    EXPECT_FALSE(view.Logged("command 7"));
    wake = session.Resume(now);
    EXPECT_TRUE(view.Logged("command 7"));
    EXPECT_EQ(wake, Wake{});
}

TEST_F(SessionTest, ACloseDuringAStepFinishesItSilentlyAndEndsTheRecord) {
    MemorySink sink;
    session.SetRecordSink(&sink);
    view.soundMs = 5000;
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Start), now);
    RunSetup("row 24 1 1\ncurrent 1 2 3\npos 2 20");
    Advance(40);
    wake = session.Input(InputMessage::Key(kVkSpace), now);
    ASSERT_TRUE(session.InStep());
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Stop), now);  // held, then let go
    view.log.clear();
    session.Close();
    EXPECT_FALSE(session.InStep());
    // Carried to its end without a pause, a sound or a flush; the counters still count.
    for (const std::string& line : view.log) {
        EXPECT_TRUE(line.rfind("pause", 0) != 0 && line.rfind("sound", 0) != 0 && line != "flush")
            << line;
    }
    EXPECT_TRUE(view.Logged("Keshi 00001"));
    EXPECT_EQ(session.game().State(), GameState::Playing);  // the held Stop was let go
    EXPECT_EQ(sink.closedAs, std::vector<std::string>{"exit"});
    EXPECT_EQ(session.Tick(now), Wake{});  // nothing acts after the close
}

TEST_F(SessionTest, ARecordHoldsTheEventsTheirClockAndPaceAndVerifies) {
    MemorySink sink;
    session.SetRecordSink(&sink);
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Start), now);
    ASSERT_EQ(sink.opened, 1);
    Advance(250);
    wake = session.Input(InputMessage::Key(kVkLeft), now);
    Advance(100);
    wake = session.Input(InputMessage::Key(kVkSpace), now);  // lands: reseeds read the clock
    RunOut();
    for (int i = 0; i < 3; ++i) {
        Advance(500);
        wake = session.Tick(now);
        RunOut();
    }
    Advance(30);
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Stop), now);
    const std::string& r = sink.text;
    EXPECT_NE(r.find("# started 2026-12-16 10:00:00\n"), std::string::npos) << r;
    EXPECT_NE(r.find("clock 36000000\nstart  # +0\n"), std::string::npos) << r;
    EXPECT_NE(r.find("key 37  # +250\n"), std::string::npos) << r;
    EXPECT_NE(r.find("tick 3  # +500\n"), std::string::npos) << r;
    EXPECT_NE(r.find("stop  # +30\n"), std::string::npos) << r;
    EXPECT_NE(r.find("# ended by stop at 2026-12-16 10:05:00\n"), std::string::npos) << r;
    EXPECT_GE(sink.flushes, 3);  // the start, the landing and the end reach storage
    EXPECT_EQ(sink.closedAs, std::vector<std::string>{"stop"});
    std::istringstream in(r);
    const VerifyResult verified = VerifyRecord(in);
    EXPECT_EQ(verified.status, 0) << verified.message;
}

// The record's "#@ " lines are checked as strictly as its "#=" counters: a header that states
// another well, score, longest chain or end than the play fails with the reason.
TEST_F(SessionTest, AHeaderThatContradictsThePlayFailsVerification) {
    MemorySink sink;
    session.SetRecordSink(&sink);
    session.settings().SizeX = 1;  // a one-column well fills up in a few drops
    session.settings().SizeY = 21;
    session.ResetBoard();
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Start), now);
    for (int drop = 0; drop < 200 && session.game().State() != GameState::Idle; ++drop) {
        Advance(100);
        wake = session.Input(InputMessage::Key(kVkSpace), now);
        RunOut();
    }
    ASSERT_EQ(sink.closedAs, std::vector<std::string>{"game over"});
    const std::string record = sink.text;
    const RecordHeader header = ReadRecordHeader(record);
    ASSERT_TRUE(header.score && header.longestChain);
    const auto with = [&record](const std::string& line, const std::string& replacement) {
        std::string altered = record;
        const size_t at = altered.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        return altered.replace(at, line.size(), replacement);
    };
    const auto lineOf = [&record](const std::string& start) {
        const size_t at = record.find(start);
        return at == std::string::npos ? start : record.substr(at, record.find('\n', at) - at + 1);
    };
    const std::string score = lineOf("#@ score ");  // as written: "#@ score 00012"
    const std::string chain = lineOf("#@ longest-chain ");
    const struct {
        std::string label;
        std::string text;
        int status;
        std::string reason;
    } cases[] = {
        {"as written", record, 0, "the replay ends as the record states"},
        {"a forged score", with(score, "#@ score 99999\n"), 1,
         "\"#@ score 99999\", the replay ends on " + std::to_string(*header.score)},
        {"a forged chain", with(chain, "#@ longest-chain 99\n"), 1,
         "\"#@ longest-chain 99\", the replay chains " + std::to_string(*header.longestChain)},
        {"another well", with("#@ well 1 21\n", "#@ well 80 50\n"), 1,
         "\"#@ well 80 50\", the replay plays a well of 1 x 21"},
        {"ended by stop", with("#@ ended game over\n", "#@ ended stop\n"), 1,
         "\"#@ ended stop\", the replay ends by game over"},
        {"ended by exit", with("#@ ended game over\n", "#@ ended exit\n"), 1,
         "\"#@ ended exit\", the replay ends by game over"},
        {"an end no game has", with("#@ ended game over\n", "#@ ended victory\n"), 1,
         "\"#@ ended victory\""},
        {"no outcome stated (an older record)",
         with(score, "").replace(with(score, "").find(chain), chain.size(), ""), 0, ""},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        const VerifyResult verified = VerifyRecord(in);
        EXPECT_EQ(verified.status, c.status) << c.label << ": " << verified.message;
        EXPECT_NE(verified.message.find(c.reason), std::string::npos)
            << c.label << ": " << verified.message;
    }
}

TEST_F(SessionTest, BoundKeysPlayAsTheTableKeysOfTheirActionAndTheirRecordVerifies) {
    MemorySink sink;
    sink.bindings = "Left=A Drop=Return";
    session.SetRecordSink(&sink);
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Start), now);
    const int32_t startX = session.game().position().x;
    Advance(120);
    wake = session.Input(InputMessage::BoundKey(5), now);  // A: move left
    EXPECT_EQ(session.game().position().x, startX - 1);
    Advance(80);
    const auto landings = session.game().LandingCount();
    wake = session.Input(InputMessage::BoundKey(1), now);  // Return: drop to the bottom
    EXPECT_EQ(session.game().LandingCount(), landings + 1);
    RunOut();
    Advance(30);
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Stop), now);
    const std::string& r = sink.text;
    EXPECT_NE(r.find("#@ bindings Left=A Drop=Return\n"), std::string::npos) << r;
    EXPECT_NE(r.find("bound 5  # +120\n"), std::string::npos) << r;
    EXPECT_NE(r.find("bound 1  # +80\n"), std::string::npos) << r;
    EXPECT_EQ(ReadRecordHeader(r).bindings, "Left=A Drop=Return");
    std::istringstream in(r);
    const VerifyResult verified = VerifyRecord(in);
    EXPECT_EQ(verified.status, 0) << verified.message;
    // Paused, a bound key does nothing, as the table's keys do nothing.
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Start), now);
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Pause), now);
    const int32_t pausedX = session.game().position().x;
    wake = session.Input(InputMessage::BoundKey(5), now);
    EXPECT_EQ(session.game().position().x, pausedX);
}

TEST_F(SessionTest, AReplayKeepsItsPaceAtItsSpeedAndGivesThePlayerBackHisOptions) {
    session.settings().Wait = 123;
    const std::string record =
        "set Wait 50\nsize 8 25\nafternext 1 2 3\nclock 5000\nstart  # +0\n"
        "key 37  # +400\ntick 2  # +1000\nstop  # +60\n";
    wake = session.StartReplay(ReadRecord(record), 2, now);
    EXPECT_TRUE(session.Replaying());
    EXPECT_EQ(wake, (Wake{Wake::Kind::After, 0}));
    wake = session.Resume(now);  // the setup lines and the start
    EXPECT_EQ(session.game().State(), GameState::Playing);
    EXPECT_EQ(session.settings().Wait, 50);
    EXPECT_EQ(wake, (Wake{Wake::Kind::After, 200}));  // 400 ms at twice the pace
    // The player's input and Timer1's ticks do not reach a replayed game.
    const int32_t x = session.game().position().x;
    EXPECT_EQ(session.Input(InputMessage::Key(kVkLeft), now), wake);
    wake = session.Tick(now);
    EXPECT_EQ(session.game().position().x, x);
    Advance(200);
    wake = session.Resume(now);
    EXPECT_EQ(session.game().position().x, x - 1);
    EXPECT_EQ(wake, (Wake{Wake::Kind::After, 500}));
    Advance(500);
    wake = session.Resume(now);  // the first tick; the second comes at Timer1's period
    EXPECT_EQ(wake, (Wake{Wake::Kind::After, static_cast<int64_t>(timer.Interval()) / 2}));
    RunOut();
    ASSERT_EQ(view.replayEnded, std::vector<bool>{true});
    EXPECT_TRUE(session.ReplayOver());
    session.LeaveReplay();
    EXPECT_FALSE(session.Replaying());
    EXPECT_EQ(session.settings().Wait, 123);
    EXPECT_EQ(session.game().State(), GameState::Idle);
}

TEST_F(SessionTest, AStoppedReplayEndsIncomplete) {
    wake = session.StartReplay(ReadRecord("start  # +0\nkey 37  # +5000\n"), 1, now);
    wake = session.Resume(now);
    wake = session.StopReplay(now);
    EXPECT_EQ(view.replayEnded, std::vector<bool>{false});
    EXPECT_EQ(wake, Wake{});
}

TEST_F(SessionTest, AReplayPausesStepsByLandingBothWaysAndChangesItsPace) {
    // A record of a game of ten drops.
    MemorySink sink;
    session.SetRecordSink(&sink);
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Start), now);
    const int32_t moves[] = {kVkLeft, 39, 38, kVkLeft, 88, 39, 39, 90, kVkLeft, 38};
    for (const int32_t key : moves) {
        Advance(120);
        wake = session.Input(InputMessage::Key(key), now);
        Advance(80);
        wake = session.Input(InputMessage::Key(kVkSpace), now);
        RunOut();
    }
    wake = session.Event(GameEvent::Of(GameEvent::Kind::Stop), now);
    const ReplayScript script = ReadRecord(sink.text);

    // The well after each landing, replayed straight through.
    std::vector<std::vector<std::string>> atLanding;
    std::vector<std::string> atEnd;
    {
        LogView v;
        StateTimer t;
        Session s(v, t);
        s.Initialise(now);
        Now n = now;
        Wake w = s.StartReplay(script, 1, n);
        while (s.Replaying() && !s.ReplayOver()) {
            n.steadyMs += w.ms;
            w = s.Resume(n);
            if (!s.InStep() && s.ReplayLanding() == static_cast<int64_t>(atLanding.size())) {
                atLanding.push_back(DumpLines(s));
            }
        }
        atEnd = DumpLines(s);
    }
    ASSERT_GE(atLanding.size(), 10u);

    wake = session.StartReplay(script, 1, now);
    while (session.ReplayLanding() < 3 || session.InStep()) {
        Advance(wake.ms);
        wake = session.Resume(now);
    }
    wake = session.PauseReplay(true, now);
    EXPECT_EQ(wake, Wake{});
    // Paused, the well stays as it is however long the front end waits.
    Advance(60'000);
    wake = session.Resume(now);
    EXPECT_EQ(DumpLines(session), atLanding[3]);
    // Forward one landing, back two: each time the well as the straight replay had it.
    wake = session.StepReplay(+1, now);
    EXPECT_EQ(session.ReplayLanding(), 4);
    EXPECT_EQ(DumpLines(session), atLanding[4]);
    wake = session.StepReplay(-1, now);
    wake = session.StepReplay(-1, now);
    EXPECT_EQ(session.ReplayLanding(), 2);
    EXPECT_EQ(DumpLines(session), atLanding[2]);
    EXPECT_TRUE(session.ReplayPaused());
    // Played on at four times the pace: the next drop came 200 ms after its move, now 50.
    wake = session.SetReplaySpeed(4, now);
    wake = session.PauseReplay(false, now);
    EXPECT_EQ(wake.kind, Wake::Kind::After);
    EXPECT_LE(wake.ms, 30);  // the move came 120 ms after the landing
    RunOut();
    ASSERT_EQ(view.replayEnded, std::vector<bool>{true});
    EXPECT_EQ(DumpLines(session), atEnd);
}

}  // namespace
}  // namespace tumbix
