// A recorded game played back: its cursor, pace, speed and pause.
#include "session/replay.h"

#include <algorithm>
#include <utility>

namespace tumbix {

// A speed below 1 is raised to 1, and the pace counts from startMs as if an event had just been
// delivered then.
Replay::Replay(ReplayScript script, int speed, int64_t startMs, uint64_t landingCount,
               const SettingsRecord& players, int32_t playersJoyRepeat)
    : script_(std::move(script)),
      speed_(std::max(1, speed)),
      lastEventAt_(startMs),
      landingsAtStart_(landingCount),
      playersSettings_(players),
      playersJoyRepeat_(playersJoyRepeat) {}

void Replay::TakeSetup(const Setup& setup) {
    const std::vector<ReplayStep>& steps = script_.steps;
    // Stops on the first event step, leaving it for TakeEvent.
    while (index_ < steps.size() && !steps[index_].IsEvent()) {
        setup(steps[index_++].command);
    }
}

std::optional<GameEvent> Replay::TakeEvent(const Setup& setup) {
    // The rest of a `tick COUNT` is handed out before any setup line is read: count 3 gives its
    // first tick from the command, then two more from ticksLeft_.
    if (ticksLeft_ > 0) {
        --ticksLeft_;
        return GameEvent::Of(GameEvent::Kind::Tick);
    }
    // Setup lines act at once, up to the next event.
    TakeSetup(setup);
    if (index_ >= script_.steps.size()) {
        return std::nullopt;
    }
    const ScriptCommand& command = script_.steps[index_++].command;
    ticksLeft_ = command.count - 1;
    return command.event;
}

// Speed and pause are kept; clock_ goes back to 0 until a clock line sets it again.
void Replay::Rewind(uint64_t landingCount) {
    index_ = 0;
    ticksLeft_ = 0;
    clock_ = 0;
    landingsAtStart_ = landingCount;
}

void Replay::NoteNextDelay(uint32_t timerIntervalMs) {
    // Within a run of ticks the next one comes a Timer1 period later; otherwise the delay of the
    // next event line, skipping setup lines, and 0 when none is left.
    if (ticksLeft_ > 0) {
        dueAfterMs_ = timerIntervalMs;
        return;
    }
    // The next event's own delay; the setup lines before it take no time.
    dueAfterMs_ = 0;
    const std::vector<ReplayStep>& steps = script_.steps;
    for (size_t i = index_; i < steps.size(); ++i) {
        if (steps[i].IsEvent()) {
            dueAfterMs_ = steps[i].delayMs;
            break;
        }
    }
}

void Replay::Schedule(int64_t nowMs) {
    // Time already spent since the last event counts against the delay: delay 1000 at speed 2 with
    // 200 ms gone leaves 300; a negative value is due at once, a long one is capped.
    const int64_t left = dueAfterMs_ / speed_ - (nowMs - lastEventAt_);
    nextAt_ = nowMs + std::clamp<int64_t>(left, 0, kMaxReplayGapMs);
}

std::optional<int64_t> Replay::WaitMs(int64_t nowMs) const {
    if (over_ || !nextAt_) {
        return std::nullopt;
    }
    return std::clamp<int64_t>(*nextAt_ - nowMs, 0, kMaxReplayGapMs);
}

void Replay::SetSpeed(int speed, int64_t nowMs) {
    speed_ = std::max(1, speed);
    // Only a scheduled event is moved; while held, Release schedules at the new speed.
    if (nextAt_) {
        Schedule(nowMs);
    }
}

void Replay::Hold(std::optional<int64_t> stepLeftMs) {
    paused_ = true;
    stepLeftMs_ = stepLeftMs;
    nextAt_.reset();
}

// Within a step the caller resumes the step's remaining wait; between steps the delay restarts
// from now. Either way the held step time is dropped.
std::optional<int64_t> Replay::Release(int64_t nowMs, bool inStep) {
    paused_ = false;
    std::optional<int64_t> left;
    if (inStep) {
        left = stepLeftMs_;
    } else {
        lastEventAt_ = nowMs;
        Schedule(nowMs);
    }
    stepLeftMs_.reset();
    return left;
}

void Replay::End() {
    over_ = true;
    nextAt_.reset();
}

}  // namespace tumbix
