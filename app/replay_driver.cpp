// Pacing a record's events into the window.
#include "app/replay_driver.h"

#include <algorithm>

namespace tumbix {

ReplayDriver::ReplayDriver(Hooks hooks, QObject* parent)
    : QObject(parent), hooks_(std::move(hooks)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ReplayDriver::Next);
}

void ReplayDriver::Start(ReplayScript script, int speed) {
    script_ = std::move(script);
    speed_ = std::max(1, speed);
    index_ = 0;
    ticksLeft_ = 0;
    running_ = true;
    dueAfterMs_ = 0;
    sinceLast_.start();
    Schedule(0);
}

void ReplayDriver::Stop() {
    if (running_) {
        Finish(false);
    }
}

void ReplayDriver::StepEnded() {
    if (running_ && !timer_.isActive()) {
        Schedule(dueAfterMs_);
    }
}

void ReplayDriver::Schedule(int64_t delayMs) {
    // The delay runs from the previous event; a step that waited used up part of it.
    const int64_t left = delayMs / speed_ - sinceLast_.elapsed();
    timer_.start(static_cast<int>(std::clamp<int64_t>(left, 0, 60'000)));
}

void ReplayDriver::Next() {
    if (!running_) {
        return;
    }
    if (hooks_.stepWaits()) {
        return;  // StepEnded goes on once the step is over
    }
    // Setup lines act at once, up to the next event.
    while (ticksLeft_ == 0 && index_ < script_.steps.size() &&
           script_.steps[index_].kind != ReplayStep::Kind::Event) {
        hooks_.applySetup(script_.steps[index_++]);
    }
    if (ticksLeft_ == 0 && index_ >= script_.steps.size()) {
        Finish(true);
        return;
    }
    GameEvent event;
    if (ticksLeft_ > 0) {
        --ticksLeft_;
        event = GameEvent::Of(GameEvent::Kind::Tick);
    } else {
        const ReplayStep& step = script_.steps[index_++];
        event = step.event;
        ticksLeft_ = step.count - 1;
    }
    sinceLast_.start();
    hooks_.deliver(event);
    if (!running_) {
        return;  // the event ended the replay (its window closed, say)
    }
    // A run of ticks comes at Timer1's period; other events at their recorded delay.
    if (ticksLeft_ > 0) {
        dueAfterMs_ = hooks_.tickInterval();
    } else {
        // The next event's own delay; the setup lines before it take no time.
        dueAfterMs_ = 0;
        for (size_t i = index_; i < script_.steps.size(); ++i) {
            if (script_.steps[i].kind == ReplayStep::Kind::Event) {
                dueAfterMs_ = script_.steps[i].delayMs;
                break;
            }
        }
    }
    if (!hooks_.stepWaits()) {
        Schedule(dueAfterMs_);
    }
}

void ReplayDriver::Finish(bool complete) {
    running_ = false;
    timer_.stop();
    hooks_.finished(complete);
}

}  // namespace tumbix
