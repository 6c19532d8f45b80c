// The timer device the periodic timer runs on: its period range, period requests and periodic
// events delivered on one dedicated thread.
#pragma once

#include <cstdint>
#include <memory>

namespace tumbix {

// The device's period range in milliseconds.
struct PeriodRange {
    uint32_t min = 0;
    uint32_t max = 0;
};

// Called on the device thread for every tick of an event, with the event's id and the pointer
// given when it was started.
using TimerCallback = void (*)(uint32_t id, void* user);

class TimerDevice {
  public:
    virtual ~TimerDevice() = default;

    // Fills caps; false when the device cannot tell.
    virtual bool GetPeriodRange(PeriodRange& caps) = 0;

    // Asks for ticks accurate to `period` ms until the matching ReleasePeriod. Requests nest; each
    // ReleasePeriod must name a value that an outstanding RequestPeriod named. False on a bad
    // value.
    virtual bool RequestPeriod(uint32_t period) = 0;
    virtual bool ReleasePeriod(uint32_t period) = 0;

    // Starts a periodic event: the first tick `delay` ms from now, then every `delay` ms on a
    // fixed grid. Returns the event id, or 0 when no event could be created. Safe to call from
    // inside a callback.
    virtual uint32_t StartEvent(uint32_t delay, uint32_t resolution, TimerCallback callback,
                                void* user) = 0;

    // Stops an event; false for an unknown id. From any other thread than the device thread it
    // waits until a tick of that event that is running has returned, so that no tick of it runs
    // after the call; the caller must not hold anything that tick waits for. From inside a
    // callback it returns at once.
    virtual bool StopEvent(uint32_t id) = 0;
};

// A new device with its own thread.
std::shared_ptr<TimerDevice> MakeTimerDevice();

// The process-wide device that timer components use unless they are given another one.
std::shared_ptr<TimerDevice> SystemTimerDevice();

}  // namespace tumbix
