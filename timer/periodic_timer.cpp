// PeriodicTimer: the property writers, arming and disarming the device event, and the tick
// dispatch.
#include "timer/periodic_timer.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <utility>

#include "timer/exceptions.h"

namespace tumbix {

uint32_t SteadyTickCount() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

PeriodicTimer::PeriodicTimer(std::shared_ptr<TimerDevice> device)
    : device_(device ? std::move(device) : SystemTimerDevice()) {
    // A device that cannot tell its range keeps the range our own device offers; arming on it
    // then fails with a clear message rather than quietly never ticking.
    PeriodRange caps;
    if (device_->GetPeriodRange(caps)) {
        periodMin_ = caps.min;
        periodMax_ = caps.max;
    }
}

PeriodicTimer::~PeriodicTimer() {
    enabled_ = false;
    UpdateTimer();  // only disarms, which never throws
}

void PeriodicTimer::SetEnabled(bool value) {
    if (value == enabled_.load()) {
        return;  // a running timer keeps its period
    }
    enabled_ = value;
    UpdateTimer();
}

void PeriodicTimer::SetInterval(uint32_t value) {
    if (value > periodMax_ || value < periodMin_) {
        throw Exception(TimerFailure::IntervalOutOfRange, value, periodMin_, periodMax_);
    }
    resolution_ = value;
    if (value != interval_.load()) {
        interval_ = value;
        if (timerId_.load() != 0) {
            UpdateTimer();
        }
    }
}

void PeriodicTimer::SetResolution(uint32_t value) {
    if (value > periodMax_ || value < periodMin_) {
        throw Exception(TimerFailure::ResolutionOutOfRange, value, periodMin_, periodMax_);
    }
    if (value > interval_.load()) {
        throw Exception(TimerFailure::ResolutionAboveInterval, value, periodMin_, interval_.load());
    }
    if (value != resolution_.load()) {
        resolution_ = value;
        if (timerId_.load() != 0) {
            UpdateTimer();
        }
    }
}

void PeriodicTimer::SetOnTimer(TickHandler handler) {
    // The running event goes first, so that no tick reads the handler while it is replaced;
    // UpdateTimer makes a new one, as it would after killing the old one itself.
    Disarm();
    if (dispatching_) {
        retired_ = std::move(onTimer_);  // the running handler must outlive its own call
    }
    onTimer_ = std::move(handler);
    UpdateTimer();
}

void PeriodicTimer::UpdateTimer() {
    if (!(enabled_.load() && interval_.load() != 0 && onTimer_)) {
        Disarm();
        return;
    }
    Disarm();
    const uint32_t resolution = resolution_.load();
    device_->RequestPeriod(resolution);
    armedResolution_ = resolution;
    const uint32_t id =
        device_->StartEvent(interval_.load(), resolution, &PeriodicTimer::OnDeviceTick, this);
    if (id == 0) {
        device_->ReleasePeriod(resolution);
        throw EOutOfResources();
    }
    timerId_ = id;
}

// Releases the period request with the value the event was armed with: Resolution may have
// been rewritten since without a restart.
void PeriodicTimer::Disarm() {
    const uint32_t id = timerId_.load();
    if (id == 0) {
        return;
    }
    device_->StopEvent(id);
    timerId_ = 0;
    device_->ReleasePeriod(armedResolution_);
}

void PeriodicTimer::DoTimer() {
    if (!onTimer_) {
        return;
    }
    const uint32_t tickCount = SteadyTickCount();
    dispatching_ = true;
    struct Done {
        PeriodicTimer& timer;
        ~Done() {
            timer.dispatching_ = false;
            timer.retired_ = nullptr;
        }
    } done{*this};
    onTimer_(*this, tickCount);
}

void PeriodicTimer::OnDeviceTick(uint32_t id, void* user) {
    auto* timer = static_cast<PeriodicTimer*>(user);
    // A first tick may come before StartEvent has returned the id to UpdateTimer (a very short
    // Interval on a loaded machine); a handler that switched the timer off then could not kill
    // the event. Such a tick is skipped; the device thread has no one to report to.
    if (id != timer->timerId_.load()) {
        return;
    }
    try {
        timer->DoTimer();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "PeriodicTimer: the tick handler failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "PeriodicTimer: the tick handler failed\n");
    }
}

}  // namespace tumbix
