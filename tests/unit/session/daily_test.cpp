// The daily game in the session: the day's pieces whatever the player's options and clock,
// the player's options back at its end, its record, and the record check's refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/daily.h"
#include "records/daily_results.h"
#include "session/daily_entry.h"
#include "session/headless.h"
#include "session/menu_rule.h"
#include "session/session.h"
#include "session/verify.h"
#include "tests/unit/session/session_fakes.h"

namespace tumbix {
namespace {

constexpr DayNumber kDay = 20805;  // 2026-12-18

// A session as a front end has it, with the player's own options, recording into memory.
class DailySession {
  public:
    explicit DailySession(uint32_t dayMs) : now{1000, dayMs, kDay} {
        session.Initialise(now);
        session.settings().SizeX = 12;
        session.settings().SizeY = 30;
        session.settings().Level = 7;
        session.settings().Bmp = 1;
        session.settings().Key[0] = 3;  // Up rotates down: the player's keys stay
        session.ResetBoard();
        session.SetRecordSink(&sink);
    }

    void Run(Wake wake) { RunToRest(session, wake, now); }
    void Key(int32_t vk) {
        now.steadyMs += 150;
        now.dayMs += 150;
        Run(session.Input(InputMessage::Key(vk), now));
    }
    // Drops the piece in column `column` (Space: to the bottom).
    void DropAt(int32_t column) {
        while (session.game().position().x > column) {
            Key(kVkLeft);
        }
        while (session.game().position().x < column) {
            Key(39);
        }
        Key(kVkSpace);
    }
    // The falling piece and the two after it, as the day's game rolls them.
    std::vector<Piece> Pieces(int count, int32_t columnShift) {
        std::vector<Piece> pieces;
        for (int i = 0; i < count && session.game().State() == GameState::Playing; ++i) {
            pieces.push_back(session.game().queue().current);
            DropAt((i + columnShift) % session.game().board().SizeX());
        }
        return pieces;
    }
    void PlayToGameOver() {
        for (int drop = 0; drop < 500 && session.game().State() != GameState::Idle; ++drop) {
            Key(kVkSpace);
        }
    }

    LogView view;
    StateTimer timer;
    Session session{view, timer};
    MemorySink sink;
    Now now;
};

TEST(DailyGame, SameDayRollsTheSamePiecesWhateverTheInputAndTheClock) {
    DailySession morning(1'000);
    DailySession evening(80'000'000);
    morning.Run(morning.session.Event({GameEvent::Kind::Daily, kDay}, morning.now));
    evening.Run(evening.session.Event({GameEvent::Kind::Daily, kDay}, evening.now));
    const std::vector<Piece> first = morning.Pieces(10, 0);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(evening.Pieces(10, 5), first);

    DailySession nextDay(1'000);
    nextDay.Run(nextDay.session.Event({GameEvent::Kind::Daily, kDay + 1}, nextDay.now));
    EXPECT_NE(nextDay.Pieces(10, 0), first);
}

TEST(DailyGame, PlaysWithTheStandardOptionsAndGivesThePlayersBackAtItsEnd) {
    DailySession daily(5'000);
    daily.Run(daily.session.Event({GameEvent::Kind::Daily, kDay}, daily.now));
    const SettingsRecord& in = daily.session.settings();
    EXPECT_EQ(StandardOptionsDiffer(in), "");
    EXPECT_EQ(daily.session.game().board().SizeX(), 8);
    EXPECT_EQ(in.Bmp, 1);     // the tiles stay the player's
    EXPECT_EQ(in.Key[0], 3);  // and so do the keys
    EXPECT_EQ(daily.session.DailyDay(), kDay);
    daily.PlayToGameOver();
    ASSERT_EQ(daily.sink.closedAs, std::vector<std::string>{"game over"});
    EXPECT_EQ(daily.session.settings().SizeX, 12);
    EXPECT_EQ(daily.session.settings().Level, 7);
    // The final well stays shown until the next game.
    EXPECT_EQ(daily.session.game().board().SizeX(), 8);
    EXPECT_EQ(daily.session.DailyDay(), kDay);

    daily.Run(daily.session.Event(GameEvent::Of(GameEvent::Kind::Start), daily.now));
    EXPECT_EQ(daily.session.game().board().SizeX(), 12);
    EXPECT_EQ(daily.session.DailyDay(), std::nullopt);
}

TEST(DailyGame, DailyOutsideIdleChangesNothing) {
    DailySession paused(5'000);
    paused.Run(paused.session.Event(GameEvent::Of(GameEvent::Kind::Start), paused.now));
    paused.Run(paused.session.Event(GameEvent::Of(GameEvent::Kind::Pause), paused.now));
    paused.Run(paused.session.Event({GameEvent::Kind::Daily, kDay}, paused.now));
    EXPECT_EQ(paused.session.game().State(), GameState::Paused);
    EXPECT_EQ(paused.session.settings().SizeX, 12);
    EXPECT_EQ(paused.session.DailyDay(), std::nullopt);
}

// A finished daily game's record, as the window keeps it.
std::string DailyRecord() {
    DailySession daily(5'000);
    daily.Run(daily.session.Event({GameEvent::Kind::Daily, kDay}, daily.now));
    daily.PlayToGameOver();
    return daily.sink.text;
}

// The record with its n-th line starting with `prefix` replaced.
std::string Replaced(std::string text, const std::string& prefix, int n, const std::string& by) {
    size_t at = 0;
    for (int seen = 0;; ++seen) {
        at = text.find("\n" + prefix, at);
        if (at == std::string::npos) {
            ADD_FAILURE() << "no line " << n << " starting with " << prefix;
            return text;
        }
        ++at;
        if (seen == n) {
            break;
        }
    }
    const size_t end = text.find('\n', at);
    return text.replace(at, end - at, by);
}

TEST(DailyRecord, StatesTheDayAndEachClockValueAndVerifies) {
    const std::string record = DailyRecord();
    EXPECT_NE(record.find("\n#@ daily 2026-12-18\n"), std::string::npos) << record;
    EXPECT_NE(record.find("\nset Level 100\n"), std::string::npos);
    EXPECT_NE(record.find("\nsize 8 25\n"), std::string::npos);
    // The start reads four values: the piece after next, the next, the bomb's odds, the new
    // piece after next; each has a line of its own before the day's Start.
    std::string expected;
    for (uint32_t read = 0; read < 4; ++read) {
        expected += "clock " + std::to_string(DailyClock(kDay, read)) + "\n";
    }
    EXPECT_NE(record.find(expected + "daily 2026-12-18"), std::string::npos) << record;
    const VerifyResult result = VerifyReplay(ReadRecord(record));
    EXPECT_EQ(result.status, 0) << result.message;
}

TEST(DailyRecord, CheckRefusesADayThatIsNotTheDays) {
    const std::string record = DailyRecord();
    struct Case {
        const char* what;
        std::string record;
        std::string reason;
    };
    const std::string thirdClock = "clock " + std::to_string(DailyClock(kDay, 2));
    const Case cases[] = {
        {"one clock value changed", Replaced(record, "clock ", 2, "clock 12345"),
         "verify: clock read 3 of the daily game 2026-12-18 is 12345, the day's sequence has " +
             std::to_string(DailyClock(kDay, 2))},
        {"a later clock value changed", Replaced(record, "clock ", 9, "clock 7"),
         "verify: clock read 10 of the daily game 2026-12-18 is 7, the day's sequence has " +
             std::to_string(DailyClock(kDay, 9))},
        {"Level changed", Replaced(record, "set Level", 0, "set Level 50"),
         "verify: the daily game's options are not the standard ones: Level 50, the daily "
         "game's 100"},
        {"the well changed", Replaced(record, "size ", 0, "size 9 25"),
         "verify: the daily game's options are not the standard ones: SizeX 9, the daily game's "
         "8"},
        {"another day stated", Replaced(record, "#@ daily", 0, "#@ daily 2026-12-19"),
         "verify: the record states \"#@ daily 2026-12-19\", the replay plays the daily game of "
         "2026-12-18"},
        {"a normal game stated as daily", Replaced(record, "daily 2026", 0, "start"),
         "verify: the record states \"#@ daily 2026-12-18\", the replay plays no daily game"},
    };
    for (const Case& c : cases) {
        const VerifyResult result = VerifyReplay(ReadRecord(c.record));
        EXPECT_EQ(result.status, 1) << c.what;
        EXPECT_EQ(result.message, c.reason) << c.what;
    }
}

TEST(DailyRecord, StepsBackAndForthThroughAReplayToTheSamePieces) {
    const std::string record = DailyRecord();
    DailySession watcher(9'000);
    watcher.Run(watcher.session.StartReplay(ReadRecord(record), 1, watcher.now));
    ASSERT_TRUE(watcher.session.ReplayOver());
    const std::string end = watcher.session.game().counters().Text(Counter::Kazu);
    watcher.session.LeaveReplay();

    watcher.session.StartReplay(ReadRecord(record), 1, watcher.now);
    watcher.session.PauseReplay(true, watcher.now);
    const auto at = [&watcher] {
        const Game& g = watcher.session.game();
        return g.counters().Text(Counter::Kazu) + " " + std::to_string(g.queue().current[0]) +
               std::to_string(g.queue().next[0]) + std::to_string(g.queue().afterNext[0]);
    };
    std::vector<std::string> forward;
    for (int i = 0; i < 4; ++i) {
        watcher.session.StepReplay(1, watcher.now);
        forward.push_back(at());
    }
    for (int i = 2; i >= 0; --i) {
        watcher.session.StepReplay(-1, watcher.now);
        EXPECT_EQ(at(), forward[static_cast<size_t>(i)]) << "back to landing " << i + 1;
    }
    while (!watcher.session.ReplayOver()) {
        watcher.session.StepReplay(1, watcher.now);
    }
    EXPECT_EQ(watcher.session.game().counters().Text(Counter::Kazu), end);
    EXPECT_EQ(watcher.session.DailyFault(), "");
}

TEST(DailyRecord, ReplayInTheWindowGivesThePlayersOptionsBack) {
    const std::string record = DailyRecord();
    DailySession watcher(9'000);
    watcher.Run(watcher.session.StartReplay(ReadRecord(record), 1, watcher.now));
    ASSERT_TRUE(watcher.session.ReplayOver());
    EXPECT_EQ(watcher.session.DailyFault(), "");
    watcher.session.LeaveReplay();
    EXPECT_EQ(watcher.session.settings().SizeX, 12);
    EXPECT_EQ(watcher.session.settings().Level, 7);
}

// The front end's part, with a fake date: the menu's Daily starts the day's game of now's
// UTC day, and each record's close enters the game as its front end does.
class DailyFrontEnd : public MemorySink {
  public:
    explicit DailyFrontEnd(DayNumber today) : now{1000, 36'000'000, today} {
        session.Initialise(now);
        session.ResetBoard();
        session.SetRecordSink(this);
    }
    void Close(const GameSummary& summary, std::string_view how) override {
        MemorySink::Close(summary, how);
        standings.push_back(
            EnterDailyGame(results, session, summary, how, "game" + std::to_string(opened)));
    }
    // One game from the menu, dropped straight down until it is over (or stopped).
    void Play(MenuCommand command, bool stop = false) {
        RunToRest(session, RunMenuCommand(session, command, now).wake, now);
        if (stop) {
            RunToRest(session, RunMenuCommand(session, MenuCommand::Stop, now).wake, now);
        }
        notice.reset();
        for (int drop = 0; drop < 500 && session.game().State() != GameState::Idle; ++drop) {
            now.steadyMs += 100;
            RunToRest(session, session.Input(InputMessage::Key(kVkSpace), now), now);
        }
    }

    // The notice asks what the game will count as, as a front end's notice does.
    class NoticeView : public LogView {
      public:
        explicit NoticeView(DailyFrontEnd& front) : front_(front) {}
        void ShowGameOver() override {
            LogView::ShowGameOver();
            front_.notice = StandingOfEndingGame(front_.results, front_.session);
        }

      private:
        DailyFrontEnd& front_;
    };

    NoticeView view{*this};
    StateTimer timer;
    Session session{view, timer};
    DailyResults results;
    std::vector<std::optional<DailyStanding>> standings;
    std::optional<DailyStanding> notice;
    Now now;
};

TEST(DailyResultOfTheDay, FirstFinishedGameIsTheResultLaterOnesPracticeStreakCountsDays) {
    DailyFrontEnd front(kDay);
    EXPECT_EQ(StandingOfEndingGame(front.results, front.session), std::nullopt);
    front.Play(MenuCommand::Daily);
    front.Play(MenuCommand::Daily);
    front.Play(MenuCommand::Start);  // a normal game counts for nothing
    front.Play(MenuCommand::Daily, true);
    ASSERT_EQ(front.closedAs,
              (std::vector<std::string>{"game over", "game over", "game over", "stop"}));
    EXPECT_EQ(front.standings, (std::vector<std::optional<DailyStanding>>{
                                   DailyStanding::Result, DailyStanding::Practice, std::nullopt,
                                   DailyStanding::Practice}));
    const DailyDay* today = front.results.Find(kDay);
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(today->result->record, "game1");
    EXPECT_EQ(today->practices, 2);
    EXPECT_EQ(front.results.Streak(kDay), 1);

    // The next two days, then a day missed: the streak counts days in a row.
    for (DayNumber day : {kDay + 1, kDay + 2}) {
        front.now.utcDay = day;
        front.Play(MenuCommand::Daily);
        EXPECT_EQ(front.standings.back(), DailyStanding::Result);
    }
    EXPECT_EQ(front.results.Streak(kDay + 2), 3);
    EXPECT_EQ(front.results.Streak(kDay + 3), 3);  // the day is not over yet
    EXPECT_EQ(front.results.Streak(kDay + 4), 0);
    front.now.utcDay = kDay + 4;
    front.Play(MenuCommand::Daily);
    EXPECT_EQ(front.results.Streak(kDay + 4), 1);
    // Each day's game was the day's own.
    EXPECT_EQ(front.results.Days().size(), 4u);
}

TEST(DailyResultOfTheDay, GameOverNoticeKnowsWhetherTheGameIsTheResult) {
    DailyFrontEnd front(kDay);
    front.Play(MenuCommand::Daily);
    EXPECT_EQ(front.notice, DailyStanding::Result);
    front.Play(MenuCommand::Daily);
    EXPECT_EQ(front.notice, DailyStanding::Practice);
    front.Play(MenuCommand::Start);
    EXPECT_EQ(front.notice, std::nullopt);
}

}  // namespace
}  // namespace tumbix
