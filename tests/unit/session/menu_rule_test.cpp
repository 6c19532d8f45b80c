// The menu rule: what each command does and whether it is offered, in every state a session
// can be in when a front end asks.
#include <gtest/gtest.h>

#include <string>

#include "session/headless.h"
#include "session/menu_rule.h"
#include "session/session.h"
#include "tests/unit/session/session_fakes.h"

namespace tumbix {
namespace {

enum class At { Idle, Playing, Paused, Replay, PausedReplay };

const char* NameOf(At at) {
    constexpr const char* kNames[] = {"Idle", "Playing", "Paused", "replay", "paused replay"};
    return kNames[static_cast<int>(at)];
}

// A session brought into a state as the player would bring it there.
class MenuFixture {
  public:
    explicit MenuFixture(At at) {
        session.Initialise(now);
        session.ResetBoard();
        switch (at) {
            case At::Idle:
                break;
            case At::Paused:
                session.Event(GameEvent::Of(GameEvent::Kind::Start), now);
                session.Event(GameEvent::Of(GameEvent::Kind::Pause), now);
                break;
            case At::Playing:
                session.Event(GameEvent::Of(GameEvent::Kind::Start), now);
                break;
            case At::Replay:
            case At::PausedReplay:
                session.StartReplay(ReadRecord("start  # +0\nkey 37  # +5000\nstop  # +10\n"), 1,
                                    now);
                session.Resume(now);  // the start: a replayed game is under way
                if (at == At::PausedReplay) {
                    session.PauseReplay(true, now);
                }
                break;
        }
    }

    // Where the session stands, in the table's words.
    std::string Where() const {
        if (session.Replaying()) {
            return session.ReplayOver()     ? "replay over"
                   : session.ReplayPaused() ? "paused replay"
                                            : "replay";
        }
        return StateName(session.game().State());
    }

    LogView view;
    StateTimer timer;
    Session session{view, timer};
    Now now{1000, 36'000'000};
};

TEST(MenuRule, EachCommandInEachStateActsAndIsOfferedAsTheRuleSays) {
    using C = MenuCommand;
    using E = MenuEffect;
    struct Case {
        At at;
        MenuCommand command;
        MenuEffect effect;
        bool offered;
        const char* after;  // where the session stands once the command has run
    };
    const Case cases[] = {
        {At::Idle, C::Start, E::GameEvent, true, "Playing"},
        {At::Idle, C::Stop, E::GameEvent, true, "Idle"},
        // Without a game Pause still reaches the rules, changing nothing; it is greyed.
        {At::Idle, C::Pause, E::GameEvent, false, "Idle"},
        {At::Idle, C::HighScores, E::OpenDialog, true, "Idle"},
        {At::Idle, C::Exit, E::Close, true, "Idle"},
        {At::Idle, C::Settings, E::OpenDialog, true, "Idle"},
        {At::Idle, C::Help, E::OpenDialog, true, "Idle"},
        {At::Idle, C::About, E::OpenDialog, true, "Idle"},
        // The daily game starts only from Idle: a paused game is never turned into the day's.
        {At::Idle, C::Daily, E::GameEvent, true, "Playing"},

        {At::Playing, C::Start, E::GameEvent, true, "Playing"},
        {At::Playing, C::Stop, E::GameEvent, true, "Idle"},
        {At::Playing, C::Pause, E::GameEvent, true, "Paused"},
        {At::Playing, C::HighScores, E::None, false, "Playing"},
        {At::Playing, C::Exit, E::Close, true, "Playing"},
        {At::Playing, C::Settings, E::None, false, "Playing"},
        {At::Playing, C::Help, E::None, false, "Playing"},
        {At::Playing, C::About, E::None, false, "Playing"},
        {At::Playing, C::Daily, E::None, false, "Playing"},

        {At::Paused, C::Start, E::GameEvent, true, "Playing"},
        {At::Paused, C::Stop, E::GameEvent, true, "Idle"},
        {At::Paused, C::Pause, E::GameEvent, true, "Playing"},
        {At::Paused, C::HighScores, E::None, false, "Paused"},
        {At::Paused, C::Exit, E::Close, true, "Paused"},
        {At::Paused, C::Settings, E::None, false, "Paused"},
        {At::Paused, C::Help, E::None, false, "Paused"},
        {At::Paused, C::About, E::None, false, "Paused"},
        {At::Paused, C::Daily, E::None, false, "Paused"},

        // A replay takes Stop, Pause and Exit alone.
        {At::Replay, C::Start, E::None, false, "replay"},
        {At::Replay, C::Stop, E::StopReplay, true, "replay over"},
        {At::Replay, C::Pause, E::PauseReplay, true, "paused replay"},
        {At::Replay, C::HighScores, E::None, false, "replay"},
        {At::Replay, C::Exit, E::Close, true, "replay"},
        {At::Replay, C::Settings, E::None, false, "replay"},
        {At::Replay, C::Help, E::None, false, "replay"},
        {At::Replay, C::About, E::None, false, "replay"},
        {At::Replay, C::Daily, E::None, false, "replay"},

        {At::PausedReplay, C::Start, E::None, false, "paused replay"},
        {At::PausedReplay, C::Stop, E::StopReplay, true, "replay over"},
        {At::PausedReplay, C::Pause, E::PauseReplay, true, "replay"},
        {At::PausedReplay, C::HighScores, E::None, false, "paused replay"},
        {At::PausedReplay, C::Exit, E::Close, true, "paused replay"},
        {At::PausedReplay, C::Settings, E::None, false, "paused replay"},
        {At::PausedReplay, C::Help, E::None, false, "paused replay"},
        {At::PausedReplay, C::About, E::None, false, "paused replay"},
        {At::PausedReplay, C::Daily, E::None, false, "paused replay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.at)) + ", command " +
                     std::to_string(static_cast<int>(c.command)));
        MenuFixture f(c.at);
        ASSERT_EQ(f.Where(), NameOf(c.at));
        EXPECT_EQ(EffectOf(c.command, f.session), c.effect);
        EXPECT_EQ(Offered(c.command, f.session), c.offered);
        const int stepsBefore = f.view.stepsEnded;
        const MenuOutcome outcome = RunMenuCommand(f.session, c.command, f.now);
        EXPECT_EQ(outcome.effect, c.effect);
        EXPECT_EQ(f.Where(), c.after);
        // The game's commands reach the rules, and their step's end is told, in any state.
        EXPECT_EQ(f.view.stepsEnded - stepsBefore, c.effect == E::GameEvent ? 1 : 0);
        // Nothing is handed back: dialogs and closing are the front end's.
        EXPECT_FALSE(f.view.Logged("command " + std::to_string(static_cast<int>(c.command))));
        EXPECT_EQ(outcome.wake, f.session.Pending(f.now));
    }
}

TEST(MenuRule, OnlyStartFromIdleBeginsAGame) {
    struct Case {
        At at;
        MenuCommand command;
        bool startsGame;
    };
    const Case cases[] = {
        {At::Idle, MenuCommand::Start, true},     {At::Paused, MenuCommand::Start, false},
        {At::Playing, MenuCommand::Start, false}, {At::Idle, MenuCommand::Stop, false},
        {At::Replay, MenuCommand::Start, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.at));
        MenuFixture f(c.at);
        EXPECT_EQ(RunMenuCommand(f.session, c.command, f.now).startsGame, c.startsGame);
    }
}

TEST(MenuRule, DuringAReplayedStepThatWaitsTheReplaysCommandsActAtOnce) {
    // The second drop erases a run, and the replayed step waits for the erase sound.
    LogView view;
    view.soundMs = 300;
    StateTimer timer;
    Session session(view, timer);
    StartHeadless(session);
    Now now{1000, 0};
    session.StartReplay(
        ReadRecord("set Bomb 0\nafternext 1 1 1\nstart  # +0\nkey 32  # +0\nkey 32  # +0\n"), 1,
        now);
    for (int guard = 0; !session.InStep() && !session.ReplayOver() && guard < 20; ++guard) {
        session.Resume(now);
    }
    ASSERT_TRUE(session.InStep());
    ASSERT_TRUE(view.Logged("sound 1 sync"));
    EXPECT_EQ(RunMenuCommand(session, MenuCommand::Start, now).effect, MenuEffect::None);
    EXPECT_EQ(RunMenuCommand(session, MenuCommand::Pause, now).effect, MenuEffect::PauseReplay);
    EXPECT_TRUE(session.ReplayPaused());
    EXPECT_TRUE(session.InStep());  // the step waits with the replay
    EXPECT_EQ(RunMenuCommand(session, MenuCommand::Stop, now).effect, MenuEffect::StopReplay);
    EXPECT_FALSE(session.InStep());  // carried to its end as the replay stops
    EXPECT_EQ(view.replayEnded, std::vector<bool>{false});
}

}  // namespace
}  // namespace tumbix
