// The timer device the multimedia timer component runs on: capabilities, period requests and
// periodic events delivered on one dedicated thread.
#pragma once

#include <cstdint>
#include <memory>

namespace tumbix {

// The device's period range in milliseconds.
struct TimeCaps {
    uint32_t wPeriodMin = 0;
    uint32_t wPeriodMax = 0;
};

// Called on the device thread for every tick of an event: event id, message (always 0), the
// user word given at creation, two reserved words (always 0).
using TimerCallback = void (*)(uint32_t id, uint32_t msg, uintptr_t user, uintptr_t reserved1,
                               uintptr_t reserved2);

class TimerDevice {
  public:
    virtual ~TimerDevice() = default;

    // Fills caps; false when the device cannot tell.
    virtual bool GetDevCaps(TimeCaps& caps) = 0;

    // Asks for ticks accurate to `period` ms until the matching EndPeriod. Requests nest; each
    // EndPeriod must name a value that an outstanding BeginPeriod named. False on a bad value.
    virtual bool BeginPeriod(uint32_t period) = 0;
    virtual bool EndPeriod(uint32_t period) = 0;

    // Starts a periodic event: the first tick `delay` ms from now, then every `delay` ms on a
    // fixed grid. Returns the event id, or 0 when no event could be created. Safe to call from
    // inside a callback.
    virtual uint32_t SetEvent(uint32_t delay, uint32_t resolution, TimerCallback callback,
                              uintptr_t user) = 0;

    // Stops an event; false for an unknown id. From any other thread than the device thread it
    // waits until a tick of that event that is running has returned, so that no tick of it runs
    // after the call; the caller must not hold anything that tick waits for. From inside a
    // callback it returns at once.
    virtual bool KillEvent(uint32_t id) = 0;
};

// A new device with its own thread.
std::shared_ptr<TimerDevice> MakeTimerDevice();

// The process-wide device that timer components use unless they are given another one.
std::shared_ptr<TimerDevice> SystemTimerDevice();

}  // namespace tumbix
