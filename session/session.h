// Session, the mid end between the game's rules and every front end: it owns the game, the
// input rule and the input held during a step, the step that waits, the record of the game
// under way and the replay of a recorded one. Front ends push events in with the time and
// learn from each call what the session waits for; they draw and sound what it asks.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/daily.h"
#include "core/game.h"
#include "core/settings_record.h"
#include "records/game_event.h"
#include "records/game_recorder.h"
#include "records/record_reader.h"
#include "session/input_rule.h"
#include "session/record_sink.h"
#include "session/replay.h"
#include "session/session_view.h"

namespace tumbix {

// The time, pushed in with every call that can act.
struct Now {
    int64_t steadyMs = 0;  // a monotonic clock: waits and a replay's pace
    uint32_t dayMs = 0;    // the time of day (UTC) in ms: what the game's reseeds read
    DayNumber utcDay = 0;  // the UTC date: the day of a daily game started now
};

// What the session waits for after a call; the one thing a front end schedules.
struct Wake {
    enum class Kind {
        Nothing,  // nothing: the next call comes from the player or Timer1
        After,    // call Resume after ms milliseconds (a pause, a sound, a replay's pace)
        Notice,   // call NoticeClosed once the game-over notice is closed
    };
    Kind kind = Kind::Nothing;
    int64_t ms = 0;

    friend bool operator==(const Wake&, const Wake&) = default;
};

class Session : private GameHost {
  public:
    // The session draws through view and paces the fall with timer; both outlive it.
    Session(SessionView& view, TimerPort& timer);

    // The program's start, as far as the game goes: the joystick rule calibrated to an axis's
    // full range, the piece after next rolled, Idle shown. The front end reads the options
    // next; ResetBoard follows them.
    void Initialise(Now now);
    // The well at the options' size, empty, and the counters at zero: after the start and
    // after the settings, whichever way they were left.
    void ResetBoard() { game_.ResetBoard(); }

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    SettingsRecord& settings() { return settings_; }
    const SettingsRecord& settings() const { return settings_; }
    const TimerPort& timer() const { return timer_; }

    // A step (a landing, a bomb, a game over) waits for a pause, a sound or the notice.
    bool InStep() const { return game_.InStep(); }
    // The pause of the rules that the waiting step is in, in ms (0 or more); unset while it
    // waits for anything else or nothing. A driver without real time shows it.
    std::optional<int32_t> WaitingPause() const { return pauseMs_; }
    bool Replaying() const { return replay_.has_value(); }
    // The game ended with the program: nothing acts any more.
    bool Closed() const { return closed_; }

    // Where records go; null (the default) records nothing.
    void SetRecordSink(RecordSink* sink) { sink_ = sink; }
    bool Recording() const { return recorder_.Recording(); }
    // How the game under way (or the last one) has gone, as its record's end states it: kept
    // the same way for a game played and one replayed, so that a check can compare the two.
    struct Outcome {
        int64_t longestChain = 0;  // the largest chain counter after any event
        std::string ended;         // "game over" or "stop" once it ended so; empty before
    };
    const Outcome& GameOutcome() const { return outcome_; }
    // A fixed clock for every reseed (a script's `clock`); unset, each event reads its Now.
    void FixClock(std::optional<uint32_t> dayMs) { fixedClock_ = dayMs; }

    // --- The daily game ---

    // The day of the daily game under way, or of the last game if it was one; unset once
    // another game starts. A front end asks it when the game's record closes.
    std::optional<DayNumber> DailyDay() const { return dailyDay_; }
    // What a replayed daily game did that the day's game does not: a clock value other than
    // the day's sequence, or options other than the standard ones (StandardOptionsDiffer). The
    // first such fault since the replay began; empty while there is none.
    const std::string& DailyFault() const { return dailyFault_; }

    // --- What arrives, each handled by the input rule ---

    // A tick of Timer1: dropped while a step waits or a replay runs.
    Wake Tick(Now now);
    // The player's key, stick position or system command.
    Wake Input(const InputMessage& message, Now now);
    // A command that is a game event (Start, Stop, Pause, activation): acts now, or once the
    // step and any dialog have ended.
    Wake Event(const GameEvent& event, Now now);
    // A command of the front end's own (a dialog, say): handed back through
    // SessionView::RunCommand now, or once the step and any dialog have ended.
    Wake Command(int command, Now now);
    // Carries out a game event at once; for a front end's command that the session handed back
    // (never while a step waits).
    Wake Apply(const GameEvent& event, Now now);

    // --- Waits ---

    // The time Wake::After named has come (or a spurious call: nothing happens then). Input
    // held meanwhile that can act now acts first.
    Wake Resume(Now now);
    Wake NoticeClosed(Now now);
    // What the session waits for now. Input held meanwhile that can act now is After 0: the
    // front end's Resume lets it act once the call it is in has done its part.
    Wake Pending(Now now) const;
    // A dialog of the front end's own opens or closes: commands wait for it as for a step.
    void BeginModal() { ++modalDepth_; }
    Wake EndModal(Now now);
    // Hands input and commands held meanwhile on, in order, unless a step or a dialog holds
    // them still. A front end's command taken from them ends the turn: the rest waits for the
    // next Resume, which the Wake asks for.
    Wake RunHeld(Now now);
    // Carries a waiting step to its end at once, without its pauses, sounds or notice; input
    // held meanwhile is let go.
    void FinishNow();
    // The program ends: the step is finished, a replay stopped, the record ended as "exit".
    void Close();

    // --- Replays ---

    // Plays a record back at speed (1, 2, 4) times its pace; the player's options wait meanwhile.
    Wake StartReplay(ReplayScript script, int speed, Now now);
    // Ends the replay where it is (the player's Stop); SessionView::ReplayEnded follows.
    Wake StopReplay(Now now);
    // After the end of a replay: the player's options come back and the board is as after Stop.
    void LeaveReplay();
    // A replay has ended and its final position is still shown.
    bool ReplayOver() const { return replay_ && replay_->Over(); }

    // --- Replay controls ---

    // Holds the replay where it is (a waiting step included) or lets it go on from there.
    Wake PauseReplay(bool paused, Now now);
    bool ReplayPaused() const { return replay_ && replay_->Paused(); }
    // Plays on at speed (1, 2, 4) times the record's pace from now.
    Wake SetReplaySpeed(int speed, Now now);
    int ReplaySpeed() const { return replay_ ? replay_->Speed() : 1; }
    // While paused: moves to the end of the next landing (+1) or back to the end of the one
    // before (-1; before the first, the start). Forward plays on at once without waits or
    // sounds; back replays the record from its start the same way. Nothing is drawn on the
    // way: the front end redraws the game afterwards.
    Wake StepReplay(int direction, Now now);
    // The landings since the replay began.
    int64_t ReplayLanding() const;
    // How much of the replayed record has been taken, from 0 to 1.
    double ReplayTaken() const { return replay_ ? replay_->Taken() : 0.0; }

    // --- Script commands (the simulator, tests) ---

    // Carries out one command: setup silently, the others through the input rule as the
    // window's own events. `dump` is the caller's. Returns false for an Interval the timer
    // refuses (the command is then reported, not malformed).
    bool ApplySetup(const ScriptCommand& command);
    Wake Execute(const ScriptCommand& command, Now now);

  private:
    // Input or a command kept for the end of the step.
    struct Held {
        std::variant<GameEvent, int> what;  // an event for the game, or a front end's command
    };

    void Admit(Arrival arrival, Held held, Now now);
    // Something held may act now: no step, no dialog holds it.
    bool HeldCanAct() const { return !held_.empty() && !InStep() && modalDepth_ == 0 && !closed_; }
    void Act(const Held& held, Now now);
    // Hands one event to the game: every event the game receives passes here, so that the
    // record notes it.
    void Deliver(const GameEvent& event, StepOrigin origin, Now now);
    // Takes what a step handed back: waits as it asks, or ends the step.
    void Continue(StepStatus status, StepOrigin origin, Now now);
    void ResumeStep(Now now);
    void EndStep(Now now);
    // Builds with TUMBIX_CHECK_INVARIANTS stop at once when a step leaves a well the rules
    // cannot make.
    void CheckBoard() const;
    void EventHandled();
    // Runs fn; an error nothing handles abandons the step and is reported.
    template <typename Fn>
    void Guarded(Fn fn, Now now);
    void BeginRecord(Now now);
    // The daily game of `day` is about to start from Idle: the player's options are kept for
    // its end and the standard ones put in force, and the piece after next is the day's.
    void BeginDaily(DayNumber day);
    // The daily game has ended: the player's own options come back (the well stays as the game
    // left it until the next board reset).
    void EndDailyIfOver();
    // An event played on at once, unrecorded (a replay's jump), has ended: as EventHandled
    // does for the daily game's clock and options.
    void EndFastEvent();
    void EndRecord(std::string_view how);
    // The end of a game played unrecorded, as a record's end would state it.
    GameSummary UnrecordedSummary() const;
    void WriteRecordText(bool flush);
    void ReplayNext(Now now);
    // The record's setup lines, carried out as the replay reaches them.
    Replay::Setup ReplaySetup();
    // Plays the replay on at once, unseen and unheard, until `landing` landings are done.
    void FastForward(int64_t landing);
    void FinishReplay(bool complete);

    // GameHost
    void DrawTile(int32_t x, int32_t y, int32_t k) override;
    void DrawPreviewTile(int32_t i, int32_t k) override;
    void FitLayout(int32_t sizeX, int32_t sizeY) override;
    void SetCounterText(Counter counter, const std::string& text) override;
    void Pause(int32_t ms) override;
    void PlayEffect(SoundEffect effect, bool synchronous) override;
    void Beep(BeepKind kind) override;
    void ShowState(GameState state) override;
    void ShowGameOver() override;
    void Minimise() override;
    void Centre() override;
    uint32_t ClockMs() override;

    SessionView& view_;
    TimerPort& timer_;
    SettingsRecord settings_;
    Game game_{settings_, *this, timer_};

    // The step that waits, and what arrived meanwhile.
    StepOrigin stepOrigin_ = StepOrigin::None;
    std::optional<int64_t> resumeAt_;  // steady ms, for a pause or a sound
    std::optional<int32_t> pauseMs_;   // the rules' pause that the step waits out
    int32_t soundLengthMs_ = 0;        // of the last sound started
    bool finishing_ = false;           // the step runs to its end at once: no waits, no sound
    bool unseen_ = false;              // nothing is drawn either (a replay's jump)
    std::deque<Held> held_;
    int modalDepth_ = 0;
    bool runningHeld_ = false;
    bool closed_ = false;
    bool scripted_ = false;  // a script set cells or pieces by hand

    // The clock the game reads: fixed by a script, a replay's, or each event's own.
    std::optional<uint32_t> fixedClock_;
    uint32_t eventClock_ = 0;
    bool clockRead_ = false;

    // The daily game under way: the player's options kept meanwhile and the reads so far. The
    // clock values that `clock` lines stated since the last event are the next reads' (a
    // record's), and each value read during an event is kept for the record.
    struct DailyPlay {
        DayNumber day = 0;
        uint32_t reads = 0;
        SettingsRecord players;
    };
    std::optional<DailyPlay> daily_;
    std::optional<DayNumber> dailyDay_;
    std::deque<uint32_t> statedClocks_;
    std::vector<uint32_t> dailyReads_;
    std::string dailyFault_;

    // The record of the game under way.
    RecordSink* sink_ = nullptr;
    GameRecorder recorder_;
    std::optional<GameEvent> handling_;  // the event whose step runs now
    Outcome outcome_;
    bool unrecorded_ = false;  // the game under way could not be recorded
    int64_t lastEventAt_ = 0;  // steady ms, for the record's pace
    int64_t msSincePrevious_ = 0;

    std::optional<Replay> replay_;
};

}  // namespace tumbix
