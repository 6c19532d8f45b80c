// The session: the input rule, the step that waits, records and replays around one game.
#include "session/session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "core/board_invariants.h"
#include "core/counters.h"
#include "core/timer_port.h"
#include "core/version.h"

namespace tumbix {

Session::Session(SessionView& view, TimerPort& timer) : view_(view), timer_(timer) {}

void Session::Initialise(Now now) {
    game_.joystick().Calibrate(0, kJoystickAxisMax, 0, kJoystickAxisMax);
    eventClock_ = now.dayMs;
    game_.Initialise();
}

// --- What arrives ---

Wake Session::Tick(Now now) {
    // The timer is off while a step waits; a tick posted before that is dropped. A replay
    // brings its own recorded ticks.
    if (!InStep() && !closed_ && !replay_) {
        Guarded([&] { Deliver(GameEvent::Of(GameEvent::Kind::Tick), StepOrigin::Tick, now); }, now);
    }
    return Pending(now);
}

Wake Session::Input(const InputMessage& message, Now now) {
    if (replay_) {
        return Pending(now);  // a replay takes no play input
    }
    Arrival arrival = Arrival::Joystick;
    if (message.kind == InputMessage::Kind::KeyDown) {
        arrival = message.code == kVkEscape ? Arrival::Escape : Arrival::PlayKey;
    } else if (message.kind == InputMessage::Kind::BoundKey) {
        arrival = Arrival::PlayKey;
    }
    Admit(arrival, Held{GameEvent::FromMessage(message)}, now);
    return Pending(now);
}

Wake Session::Event(const GameEvent& event, Now now) {
    if (!replay_) {  // the replay brings the recorded game's own
        Admit(Arrival::Command, Held{event}, now);
    }
    return Pending(now);
}

Wake Session::Command(int command, Now now) {
    Admit(Arrival::Command, Held{command}, now);
    return Pending(now);
}

Wake Session::Apply(const GameEvent& event, Now now) {
    if (!InStep() && !closed_) {
        Guarded([&] { Deliver(event, StepOrigin::Player, now); }, now);
    }
    return Pending(now);
}

void Session::Admit(Arrival arrival, Held held, Now now) {
    if (closed_) {
        return;
    }
    // While a dialog of the front end's own is open, commands wait for it as for a step.
    if (arrival == Arrival::Command && modalDepth_ > 0) {
        held_.push_back(std::move(held));
        return;
    }
    switch (FateOf(InStep() ? stepOrigin_ : StepOrigin::None, arrival)) {
        case Fate::ActNow:
            Act(held, now);
            break;
        case Fate::Queue:
            held_.push_back(std::move(held));
            break;
        case Fate::Drop:
            break;
        case Fate::MinimiseOnly:
            Minimise();
            break;
    }
}

void Session::Act(const Held& held, Now now) {
    if (const auto* event = std::get_if<GameEvent>(&held.what)) {
        Guarded([&] { Deliver(*event, StepOrigin::Player, now); }, now);
    } else {
        view_.RunCommand(std::get<int>(held.what));
    }
}

void Session::Deliver(const GameEvent& event, StepOrigin origin, Now now) {
    const bool fromIdle =
        (event.kind == GameEvent::Kind::Start || event.kind == GameEvent::Kind::Daily) &&
        game_.State() == GameState::Idle;
    if (fromIdle) {
        outcome_ = {};
    }
    // Every read within one event's step sees the same time, so that the record can state
    // the clock of the event with one line before it (a daily game's reads each state theirs).
    eventClock_ = now.dayMs;
    clockRead_ = false;
    // The daily game's first read (the piece after next) belongs to its Start: it is made
    // before the record begins, so that the record's first lines show the day's piece.
    if (fromIdle) {
        dailyDay_.reset();
        if (event.kind == GameEvent::Kind::Daily) {
            BeginDaily(event.code);
        }
    }
    if (fromIdle && !replay_) {
        BeginRecord(now);
    }
    // Stop, and Start from Idle, empty the well and zero the counters.
    const bool clears = event.kind == GameEvent::Kind::Stop || fromIdle;
    msSincePrevious_ = now.steadyMs - lastEventAt_;
    lastEventAt_ = now.steadyMs;
    handling_ = event;
    const StepStatus status = tumbix::Apply(game_, event);
    if (clears) {
        view_.BoardCleared();
    }
    Continue(status, origin, now);
}

// --- The step that waits ---

void Session::Continue(StepStatus status, StepOrigin origin, Now now) {
    using Wait = StepStatus::Wait;
    pauseMs_.reset();
    if (status.Finished()) {
        EventHandled();
        EndStep(now);
        if (replay_ && !replay_->Over() && !replay_->delivering && !replay_->Scheduled()) {
            replay_->Schedule(now.steadyMs);
        }
        return;
    }
    stepOrigin_ = origin;
    switch (status.wait) {
        case Wait::Nothing:
            resumeAt_.reset();
            break;
        case Wait::Notice:
            // The notice's closing resumes the step; a replayed game's end shows none.
            if (replay_) {
                resumeAt_ = now.steadyMs;
            } else {
                resumeAt_.reset();
            }
            break;
        case Wait::Pause:
            pauseMs_ = std::max(0, status.pauseMs);
            resumeAt_ = now.steadyMs + *pauseMs_;
            break;
        case Wait::Sound:
            resumeAt_ = now.steadyMs + soundLengthMs_;
            break;
    }
}

void Session::ResumeStep(Now now) {
    pauseMs_.reset();
    const StepOrigin origin = stepOrigin_;
    Guarded([&] { Continue(game_.Resume(), origin, now); }, now);
}

Wake Session::Resume(Now now) {
    if (HeldCanAct()) {
        return RunHeld(now);
    }
    if (ReplayPaused()) {
        return Pending(now);
    }
    if (InStep()) {
        if (!finishing_ && resumeAt_ && now.steadyMs >= *resumeAt_) {
            resumeAt_.reset();
            ResumeStep(now);
        }
    } else if (replay_ && replay_->Due(now.steadyMs)) {
        ReplayNext(now);
    }
    return Pending(now);
}

Wake Session::NoticeClosed(Now now) {
    if (InStep() && !finishing_ && !resumeAt_) {
        ResumeStep(now);
    }
    return Pending(now);
}

Wake Session::Pending(Now now) const {
    if (closed_ || finishing_) {
        return {};
    }
    if (HeldCanAct()) {
        return {Wake::Kind::After, 0};
    }
    if (ReplayPaused()) {
        return {};
    }
    if (InStep()) {
        if (!resumeAt_) {
            return {Wake::Kind::Notice, 0};
        }
        return {Wake::Kind::After, std::max<int64_t>(0, *resumeAt_ - now.steadyMs)};
    }
    if (const std::optional<int64_t> wait =
            replay_ ? replay_->WaitMs(now.steadyMs) : std::nullopt) {
        return {Wake::Kind::After, *wait};
    }
    return {};
}

void Session::CheckBoard() const {
#ifdef TUMBIX_CHECK_INVARIANTS
    // A well that a script wrote into need not be one the rules could make.
    if (!scripted_) {
        if (const std::string why = BoardInvariantViolation(game_.board()); !why.empty()) {
            std::fprintf(stderr, "tumbix: the well broke its invariants after a step: %s\n",
                         why.c_str());
            std::abort();
        }
    }
#endif
}

void Session::EndStep(Now now) {
    CheckBoard();
    stepOrigin_ = StepOrigin::None;
    resumeAt_.reset();
    pauseMs_.reset();
    RunHeld(now);
    if (!InStep()) {
        view_.StepEnded();
    }
}

Wake Session::EndModal(Now now) {
    --modalDepth_;
    return Pending(now);
}

Wake Session::RunHeld(Now now) {
    // What arrived during the step acts now, in order, until one of them starts a step of its
    // own or opens a dialog; the rest waits for that one's end. A step that ends while this
    // loop runs leaves the rest to it: one loop at a time keeps the order. A front end's
    // command may take time (a dialog): the rest waits for the front end's next call, which
    // brings the time anew.
    if (runningHeld_) {
        return Pending(now);
    }
    runningHeld_ = true;
    while (!held_.empty() && !InStep() && modalDepth_ == 0 && !closed_) {
        const Held held = std::move(held_.front());
        held_.pop_front();
        Act(held, now);
        if (std::holds_alternative<int>(held.what)) {
            break;
        }
    }
    runningHeld_ = false;
    return Pending(now);
}

void Session::FinishNow() {
    if (!InStep()) {
        return;
    }
    resumeAt_.reset();
    pauseMs_.reset();
    finishing_ = true;
    view_.DismissGameOver();
    std::string error;
    try {
        for (StepStatus status = game_.Resume(); !status.Finished(); status = game_.Resume()) {
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    EventHandled();
    CheckBoard();
    finishing_ = false;
    stepOrigin_ = StepOrigin::None;
    held_.clear();
    if (!error.empty()) {
        view_.ReportError(error);
    }
}

void Session::Close() {
    if (closed_) {
        return;
    }
    // A step that waits is carried to its end first, so the game is left whole.
    FinishNow();
    if (replay_) {
        if (!replay_->Over()) {
            FinishReplay(false);
        }
        LeaveReplay();
    }
    if (recorder_.Recording()) {
        EndRecord("exit");
    }
    if (daily_) {
        // Whatever reads the options at the end reads the player's own.
        settings_ = daily_->players;
        daily_.reset();
    }
    closed_ = true;
    held_.clear();
    resumeAt_.reset();
}

template <typename Fn>
void Session::Guarded(Fn fn, Now now) {
    try {
        fn();
    } catch (const std::exception& e) {
        // The step failed on the way and was abandoned; play goes on.
        if (!InStep() && stepOrigin_ != StepOrigin::None) {
            EventHandled();
            EndStep(now);
        }
        view_.ReportError(e.what());
    }
}

// --- Records ---

void Session::EventHandled() {
    if (!handling_) {
        return;
    }
    const GameEvent event = *handling_;
    handling_.reset();
    // As the recorder keeps them (GameRecorder::Handled, EndRecord below).
    outcome_.longestChain = std::max(outcome_.longestChain, game_.counters().Value(Counter::Rensa));
    if (game_.State() == GameState::Idle && outcome_.ended.empty()) {
        outcome_.ended = event.kind == GameEvent::Kind::Stop ? "stop" : "game over";
    }
    if (unrecorded_ && game_.State() == GameState::Idle) {
        unrecorded_ = false;
        sink_->EndUnrecorded(UnrecordedSummary(), outcome_.ended);
    }
    // A stated clock the event did not read states nothing for the next one.
    statedClocks_.clear();
    const std::vector<uint32_t> dailyReads = std::exchange(dailyReads_, {});
    if (recorder_.Recording()) {
        const bool landed =
            recorder_.Handled(game_, event, clockRead_ ? std::optional(eventClock_) : std::nullopt,
                              msSincePrevious_, dailyReads);
        WriteRecordText(landed);
        if (game_.State() == GameState::Idle) {
            EndRecord(event.kind == GameEvent::Kind::Stop ? "stop" : "game over");
        }
    }
    EndDailyIfOver();
}

void Session::BeginDaily(DayNumber day) {
    if (replay_) {
        // A record's own lines set its options: the day's game has the standard ones.
        if (const std::string differs = StandardOptionsDiffer(settings_);
            !differs.empty() && dailyFault_.empty()) {
            dailyFault_ = "the daily game's options are not the standard ones: " + differs;
        }
    }
    daily_ = DailyPlay{day, 0, settings_};
    dailyDay_ = day;
    UseStandardOptions(settings_);
    game_.RollPiece(game_.queue().afterNext);
}

void Session::EndFastEvent() {
    statedClocks_.clear();
    dailyReads_.clear();
    EndDailyIfOver();
}

void Session::EndDailyIfOver() {
    if (daily_ && game_.State() == GameState::Idle && !game_.InStep()) {
        settings_ = daily_->players;
        daily_.reset();
    }
}

void Session::BeginRecord(Now now) {
    unrecorded_ = false;
    if (sink_ == nullptr) {
        return;
    }
    const std::optional<std::string> startedAt = sink_->Open();
    if (!startedAt) {
        unrecorded_ = true;  // the game goes unrecorded, and its end is told all the same
        return;
    }
    recorder_.Begin(game_, TUMBIX_VERSION, *startedAt, sink_->Bindings(),
                    daily_ ? DayText(daily_->day) : std::string());
    lastEventAt_ = now.steadyMs;
    WriteRecordText(true);
}

void Session::WriteRecordText(bool flush) {
    const std::string text = recorder_.TakeText(flush);
    if (sink_ != nullptr) {
        sink_->Append(text, flush);
    }
}

GameSummary Session::UnrecordedSummary() const {
    const Counters& counters = game_.counters();
    GameSummary summary;
    summary.score = counters.Value(Counter::Score);
    summary.keshi = counters.Value(Counter::Keshi);
    summary.kazu = counters.Value(Counter::Kazu);
    summary.longestChain = outcome_.longestChain;
    summary.sizeX = game_.settings().SizeX;
    summary.sizeY = game_.settings().SizeY;
    summary.bombs = game_.settings().Bomb;
    return summary;
}

void Session::EndRecord(std::string_view how) {
    const GameSummary summary =
        recorder_.End(game_, how, sink_ != nullptr ? sink_->LocalTime() : std::string());
    WriteRecordText(true);
    if (sink_ != nullptr) {
        sink_->Close(summary, how);
    }
}

// --- Replays ---

Wake Session::StartReplay(ReplayScript script, int speed, Now now) {
    if (replay_ || closed_ || game_.State() != GameState::Idle || InStep()) {
        return Pending(now);
    }
    statedClocks_.clear();
    dailyFault_.clear();
    replay_.emplace(std::move(script), speed, now.steadyMs, game_.LandingCount(), settings_,
                    game_.joystick().JoyRepeat);
    // The record starts from the joystick's pacing at rest, as its first lines say.
    game_.joystick().JoyRepeat = 0;
    replay_->Schedule(now.steadyMs);
    return Pending(now);
}

Wake Session::StopReplay(Now now) {
    if (replay_ && !replay_->Over()) {
        FinishReplay(false);
    }
    return Pending(now);
}

Replay::Setup Session::ReplaySetup() {
    return [this](const ScriptCommand& command) { ApplySetup(command); };
}

void Session::ReplayNext(Now now) {
    replay_->Unschedule();
    const std::optional<GameEvent> event = replay_->TakeEvent(ReplaySetup());
    if (!event) {
        FinishReplay(true);
        return;
    }
    replay_->Delivered(now.steadyMs);
    replay_->delivering = true;
    Guarded([&] { Deliver(*event, StepOrigin::Tick, now); }, now);
    if (!replay_) {
        return;  // the event ended the replay and left it (the program closing, say)
    }
    replay_->delivering = false;
    if (replay_->Over()) {
        return;
    }
    replay_->NoteNextDelay(timer_.Interval());
    if (!InStep()) {
        replay_->Schedule(now.steadyMs);
    }
}

Wake Session::PauseReplay(bool paused, Now now) {
    if (!replay_ || replay_->Over() || replay_->Paused() == paused) {
        return Pending(now);
    }
    if (paused) {
        // What was left of a waiting step's pause or sound waits with the replay.
        std::optional<int64_t> stepLeft;
        if (InStep() && resumeAt_) {
            stepLeft = std::max<int64_t>(0, *resumeAt_ - now.steadyMs);
        }
        replay_->Hold(stepLeft);
        return Pending(now);
    }
    if (const std::optional<int64_t> left = replay_->Release(now.steadyMs, InStep())) {
        resumeAt_ = now.steadyMs + *left;
    }
    return Pending(now);
}

Wake Session::SetReplaySpeed(int speed, Now now) {
    if (replay_ && !replay_->Over()) {
        replay_->SetSpeed(speed, now.steadyMs);
    }
    return Pending(now);
}

int64_t Session::ReplayLanding() const {
    return replay_ ? replay_->Landing(game_.LandingCount()) : 0;
}

void Session::FastForward(int64_t landing) {
    finishing_ = true;
    unseen_ = true;
    try {
        while (ReplayLanding() < landing || game_.InStep()) {
            if (game_.InStep()) {
                for (StepStatus s = game_.Resume(); !s.Finished(); s = game_.Resume()) {
                }
                EndFastEvent();
                continue;
            }
            const std::optional<GameEvent> event = replay_->TakeEvent(ReplaySetup());
            if (!event) {
                break;
            }
            if (event->kind == GameEvent::Kind::Daily && game_.State() == GameState::Idle) {
                BeginDaily(event->code);
            }
            for (StepStatus s = tumbix::Apply(game_, *event); !s.Finished(); s = game_.Resume()) {
            }
            EndFastEvent();
        }
    } catch (const std::exception& e) {
        finishing_ = false;
        unseen_ = false;
        view_.ReportError(e.what());
        return;
    }
    finishing_ = false;
    unseen_ = false;
    resumeAt_.reset();
    pauseMs_.reset();
    stepOrigin_ = StepOrigin::None;
}

Wake Session::StepReplay(int direction, Now now) {
    if (!replay_ || replay_->Over() || !replay_->Paused() || direction == 0) {
        return Pending(now);
    }
    int64_t target = ReplayLanding() + (direction > 0 ? 1 : -1);
    if (direction < 0) {
        // Back: the same record from its start, as it began.
        target = std::max<int64_t>(0, target);
        if (InStep()) {
            FinishNow();
        }
        unseen_ = true;
        game_.GameStopClick();
        unseen_ = false;
        daily_.reset();
        statedClocks_.clear();
        dailyReads_.clear();
        settings_ = replay_->PlayersSettings();
        game_.joystick().JoyRepeat = 0;
        replay_->Rewind(game_.LandingCount());
        if (target == 0) {
            // The start itself: the record's setup, up to its first event.
            replay_->TakeSetup(ReplaySetup());
        }
    }
    if (target > 0) {
        FastForward(target);
    }
    replay_->ForgetStepLeft();
    replay_->NoteNextDelay(timer_.Interval());
    if (replay_->AtEnd()) {
        replay_->Unpause();
        FinishReplay(true);  // the last landing was the end
    }
    return Pending(now);
}

void Session::FinishReplay(bool complete) {
    if (InStep()) {
        FinishNow();  // a Stop during a wait: the replayed step is carried to its end
    }
    replay_->End();
    view_.ReplayEnded(complete);
}

void Session::LeaveReplay() {
    if (!replay_) {
        return;
    }
    if (InStep()) {
        FinishNow();
    }
    daily_.reset();
    settings_ = replay_->PlayersSettings();
    game_.joystick().JoyRepeat = replay_->PlayersJoyRepeat();
    replay_.reset();
    // Afterwards the board is as after Stop, in the player's own options.
    game_.GameStopClick();
    view_.BoardCleared();
}

// --- Script commands ---

bool Session::ApplySetup(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    Board& board = game_.board();
    // Cells, pieces and positions set by hand, a game put in play without a piece, or a well
    // resized under a falling piece make wells the rules never would.
    scripted_ = scripted_ || c.kind == Kind::Cell || c.kind == Kind::Row || c.kind == Kind::Pos ||
                (c.kind == Kind::Queue && c.slot != ScriptCommand::Slot::AfterNext) ||
                (c.kind == Kind::Size && game_.State() != GameState::Idle) ||
                (c.kind == Kind::State && c.state != GameState::Idle);
    switch (c.kind) {
        case Kind::Set:
            if (int32_t* field = IntegerField(settings_, *c.option)) {
                *field = c.value;
            } else if (bool* flag = BooleanField(settings_, *c.option)) {
                *flag = c.value != 0;
            }
            break;
        case Kind::Cell:
            board.SetCell(c.x, c.y, c.value);
            break;
        case Kind::Row:
            for (size_t i = 0; i < c.codes.size(); ++i) {
                board.SetCell(static_cast<int32_t>(i), c.y, c.codes[i]);
            }
            break;
        case Kind::Queue: {
            PieceQueue& queue = game_.queue();
            (c.slot == ScriptCommand::Slot::Current ? queue.current
             : c.slot == ScriptCommand::Slot::Next  ? queue.next
                                                    : queue.afterNext) = c.piece;
            break;
        }
        case Kind::Pos:
            game_.position() = {c.x, c.y};
            break;
        case Kind::Counters: {
            const Counter order[] = {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa};
            for (size_t i = 0; i < 4; ++i) {
                game_.counters().Set(order[i], c.counters[i]);
            }
            break;
        }
        case Kind::Interval: {
            const auto ms = static_cast<uint32_t>(c.value);
            if (ms < kTimerMinPeriod || ms > kTimerMaxPeriod) {
                return false;
            }
            timer_.SetInterval(ms);
            break;
        }
        case Kind::Timer:
            timer_.SetEnabled(c.value != 0);
            break;
        case Kind::Clock:
            statedClocks_.push_back(static_cast<uint32_t>(c.value));
            if (replay_) {
                replay_->SetClock(static_cast<uint32_t>(c.value));
            } else {
                fixedClock_ = static_cast<uint32_t>(c.value);
            }
            break;
        case Kind::State:
            game_.SetStateQuietly(c.state);
            break;
        case Kind::Size:
            settings_.SizeX = c.x;
            settings_.SizeY = c.y;
            game_.ResetBoard();
            break;
        case Kind::Event:
        case Kind::Action:
        case Kind::Land:
        case Kind::Dump:
            break;
    }
    return true;
}

Wake Session::Execute(const ScriptCommand& c, Now now) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Event:
            switch (c.event.kind) {
                case GameEvent::Kind::Tick:
                    return Tick(now);
                case GameEvent::Kind::Key:
                    return Input(InputMessage::Key(c.event.code), now);
                case GameEvent::Kind::Joystick:
                    return Input(InputMessage::Joy(c.event.code, c.event.x, c.event.y), now);
                case GameEvent::Kind::SysCommand:
                    return Input(InputMessage::SysCommand(c.event.code), now);
                case GameEvent::Kind::BoundKey:
                    return Input(InputMessage::BoundKey(c.event.code), now);
                default:
                    return Event(c.event, now);
            }
        case Kind::Action:
        case Kind::Land:
            scripted_ = true;  // unchecked: any action in any state, a landing anywhere
            if (!InStep()) {
                eventClock_ = now.dayMs;
                Guarded(
                    [&] {
                        Continue(c.kind == Kind::Land ? game_.LandPiece()
                                                      : game_.DoAction(ActionFromCode(c.value)),
                                 StepOrigin::Player, now);
                    },
                    now);
            }
            return Pending(now);
        case Kind::Dump:
            return Pending(now);
        default:
            ApplySetup(c);
            return Pending(now);
    }
}

// --- What the game asks of its surroundings ---

void Session::DrawTile(int32_t x, int32_t y, int32_t k) {
    if (unseen_) {
        return;
    }
    view_.DrawTile(x, y, k);
}

void Session::DrawPreviewTile(int32_t i, int32_t k) {
    if (unseen_) {
        return;
    }
    view_.DrawPreviewTile(i, k);
}

void Session::FitLayout(int32_t sizeX, int32_t sizeY) {
    if (unseen_) {
        return;
    }
    view_.FitLayout(sizeX, sizeY);
}

void Session::SetCounterText(Counter counter, const std::string& text) {
    if (unseen_) {
        return;
    }
    view_.SetCounterText(counter, text);
}

void Session::Pause(int32_t /*ms*/) {
    // The wait itself is the session's (Continue): the front end only shows what is drawn.
    if (!finishing_) {
        view_.Flush();
    }
}

void Session::PlayEffect(SoundEffect effect, bool synchronous) {
    soundLengthMs_ = 0;
    if (finishing_) {
        return;  // the step runs to its end at once: nobody is left to hear it
    }
    if (synchronous) {
        view_.Flush();
    }
    soundLengthMs_ = std::max(0, view_.PlayEffect(effect, synchronous));
}

void Session::Beep(BeepKind kind) {
    if (!finishing_) {
        view_.Beep(kind);
    }
}

void Session::ShowState(GameState state) {
    if (unseen_) {
        return;
    }
    view_.ShowState(state);
}

void Session::ShowGameOver() {
    // Closing, nobody is left to read the notice; a replayed game's end has the replay's own.
    if (finishing_ || replay_) {
        return;
    }
    view_.Flush();
    view_.ShowGameOver();
}

void Session::Minimise() {
    if (!replay_) {  // a replayed Escape leaves the watcher's window alone
        view_.Minimise();
    }
}

void Session::Centre() {
    if (!replay_) {
        view_.Centre();
    }
}

uint32_t Session::ClockMs() {
    if (daily_) {
        const uint32_t expected = DailyClock(daily_->day, daily_->reads);
        uint32_t value = expected;
        if (!statedClocks_.empty()) {
            value = statedClocks_.front();
            statedClocks_.pop_front();
        }
        if (value != expected && dailyFault_.empty()) {
            dailyFault_ = "clock read " + std::to_string(daily_->reads + 1) +
                          " of the daily game " + DayText(daily_->day) + " is " +
                          std::to_string(value) + ", the day's sequence has " +
                          std::to_string(expected);
        }
        ++daily_->reads;
        dailyReads_.push_back(value);
        return value;
    }
    if (replay_) {
        return replay_->Clock();
    }
    if (fixedClock_) {
        return *fixedClock_;
    }
    clockRead_ = true;
    return eventClock_;
}

}  // namespace tumbix
