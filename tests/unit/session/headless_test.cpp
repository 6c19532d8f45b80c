// A session without a window or real time: the start every check of a record takes, the timer
// that keeps its values, and running the waits out at once.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "session/headless.h"
#include "session/script_runner.h"
#include "tests/unit/session/session_fakes.h"

namespace tumbix {
namespace {

TEST(StateTimer, RefusesWhatTheTimerDeviceRefusesAndKeepsTheRest) {
    struct Case {
        uint32_t ms;
        bool taken;
    };
    const Case cases[] = {
        {0, false}, {1, true}, {25, true}, {1'000'000, true}, {1'000'001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        StateTimer timer;
        timer.SetInterval(300);
        if (c.taken) {
            timer.SetInterval(c.ms);
            EXPECT_EQ(timer.Interval(), c.ms);
        } else {
            EXPECT_THROW(timer.SetInterval(c.ms), std::out_of_range);
            EXPECT_EQ(timer.Interval(), 300u);
        }
    }
}

// Two sessions started as a record check starts them, whatever the real time of day.
TEST(Headless, TheStartReadsClockZeroAndCalibratesTheJoystick) {
    LogView viewA;
    LogView viewB;
    StateTimer timerA;
    StateTimer timerB;
    Session a(viewA, timerA);
    Session b(viewB, timerB);
    StartHeadless(a);
    StartHeadless(b);
    // Reseeds read the fixed clock, not the time the events bring.
    a.Event(GameEvent::Of(GameEvent::Kind::Start), {500, 1'234'567});
    b.Event(GameEvent::Of(GameEvent::Kind::Start), {900, 45'000'000});
    EXPECT_EQ(a.game().queue().current, b.game().queue().current);
    EXPECT_EQ(a.game().queue().next, b.game().queue().next);
    EXPECT_EQ(a.game().queue().afterNext, b.game().queue().afterNext);
    // The stick at rest in the middle does nothing; pushed fully left, it moves the piece.
    const int32_t x = a.game().position().x;
    a.Input(InputMessage::Joy(0, kJoystickAxisMax / 2, kJoystickAxisMax / 2), {600, 0});
    EXPECT_EQ(a.game().position().x, x);
    a.Input(InputMessage::Joy(0, 0, kJoystickAxisMax / 2), {700, 0});
    EXPECT_EQ(a.game().position().x, x - 1);
}

TEST(Headless, RunToRestCarriesAStepThroughItsWaitsInItsOwnTime) {
    LogView view;
    view.soundMs = 300;
    StateTimer timer;
    Session session(view, timer);
    StartHeadless(session);
    for (const char* line :
         {"set Wait 200", "state Playing", "timer on", "row 24 1 1", "current 1 2 3", "pos 2 20"}) {
        session.Execute(*ReadScriptLine(line, {8, 25}), {});
    }
    Now now{1000, 0};
    const Wake first = session.Input(InputMessage::Key(kVkSpace), now);
    ASSERT_TRUE(session.InStep());
    std::vector<Wake> seen;
    std::vector<std::optional<int32_t>> pauses;
    RunToRest(session, first, now, [&](const Wake& wake) {
        seen.push_back(wake);
        pauses.push_back(session.WaitingPause());
    });
    EXPECT_FALSE(session.InStep());
    // The chain pause, the erase sound played to its end, then nothing: time moved by both.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), (Wake{Wake::Kind::After, 200}));
    EXPECT_EQ(pauses.front(), 200);
    EXPECT_EQ(seen[1], (Wake{Wake::Kind::After, 300}));
    EXPECT_EQ(pauses[1], std::nullopt);  // a sound is no pause of the rules
    EXPECT_EQ(seen.back(), Wake{});
    int64_t waited = 0;
    for (const Wake& wake : seen) {
        waited += wake.ms;
    }
    EXPECT_EQ(now.steadyMs, 1000 + waited);
    EXPECT_TRUE(view.Logged("Keshi 00001"));
}

TEST(Headless, HeldCommandsAreResumedOneAtATimeByTheWake) {
    // Commands handed back to a front end: each ends the turn, and the Wake asks at once for
    // the next one, so no front end needs to remember to hand the rest on.
    LogView view;
    StateTimer timer;
    Session session(view, timer);
    StartHeadless(session);
    for (const char* line :
         {"state Playing", "timer on", "row 24 1 1", "current 1 2 3", "pos 2 20"}) {
        session.Execute(*ReadScriptLine(line, {8, 25}), {});
    }
    Now now{1000, 0};
    Wake wake = session.Input(InputMessage::Key(kVkSpace), now);
    ASSERT_TRUE(session.InStep());
    session.Command(5, now);
    session.Command(6, now);
    // Out of the step: the first command acts as it ends, the next waits for a Resume.
    for (int guard = 0; session.InStep() && guard < 20; ++guard) {
        now.steadyMs += wake.ms;
        wake = session.Resume(now);
    }
    ASSERT_FALSE(session.InStep());
    EXPECT_TRUE(view.Logged("command 5"));
    EXPECT_FALSE(view.Logged("command 6"));
    EXPECT_EQ(wake, (Wake{Wake::Kind::After, 0}));
    EXPECT_EQ(session.Pending(now), wake);
    wake = session.Resume(now);
    EXPECT_TRUE(view.Logged("command 6"));
    EXPECT_EQ(wake, Wake{});
    // Behind a dialog a held command cannot act: nothing is asked until the dialog ends.
    session.BeginModal();
    wake = session.Command(7, now);
    EXPECT_EQ(wake, Wake{});
    EXPECT_EQ(session.EndModal(now), (Wake{Wake::Kind::After, 0}));
}

}  // namespace
}  // namespace tumbix
