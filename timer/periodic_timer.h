// PeriodicTimer: a periodic tick on the timer device's own thread, steady however busy the window
// is.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/timer_port.h"
#include "timer/timer_device.h"

namespace tumbix {

class PeriodicTimer;

// Called on every tick with the component and the tick count read just before the call.
using TickHandler = std::function<void(PeriodicTimer& sender, uint32_t tickCount)>;

// Milliseconds of the steady clock, wrapping at 2^32.
uint32_t SteadyTickCount();

// An event exists exactly while Enabled is true, Interval is non-zero and OnTimer is set.
// Writers raise Exception (a value the device cannot do) or EOutOfResources (no event could be
// made). Ticks run on the device thread, one after another; the handler may call the writers,
// e.g. switch Enabled off inside its own tick. Serialising writer calls from other threads with
// a running handler is the owner's business. A writer that stops the event from another thread
// waits until a running tick has returned, so the handler must not wait for that thread. After
// the destructor returns no tick arrives; a descendant that overrides DoTimer must switch
// Enabled off in its own destructor, and no handler may destroy its own component.
class PeriodicTimer {
  public:
    // Reads the device's period range once. A null device means the system device.
    explicit PeriodicTimer(std::shared_ptr<TimerDevice> device = SystemTimerDevice());
    virtual ~PeriodicTimer();
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    bool Enabled() const { return enabled_.load(); }
    void SetEnabled(bool value);
    uint32_t Interval() const { return interval_.load(); }
    void SetInterval(uint32_t value);
    uint32_t Resolution() const { return resolution_.load(); }
    void SetResolution(uint32_t value);
    const TickHandler& OnTimer() const { return onTimer_; }
    void SetOnTimer(TickHandler handler);

    // The running event's id; 0 while stopped.
    uint32_t TimerId() const { return timerId_.load(); }
    uint32_t DeviceMinPeriod() const { return periodMin_; }
    uint32_t DeviceMaxPeriod() const { return periodMax_; }

  protected:
    // Fires OnTimer; descendants may replace it.
    virtual void DoTimer();

  private:
    static void OnDeviceTick(uint32_t id, void* user);
    void UpdateTimer();
    void Disarm();

    std::shared_ptr<TimerDevice> device_;
    // Atomics so that a handler on the device thread may read the properties while the owner
    // writes them; they are no lock and order nothing else.
    std::atomic<uint32_t> timerId_{0};
    std::atomic<bool> enabled_{true};
    std::atomic<uint32_t> interval_{1000};
    std::atomic<uint32_t> resolution_{1000};
    TickHandler onTimer_;
    TickHandler retired_;           // a handler replaced from inside itself, freed once it returns
    bool dispatching_ = false;      // OnTimer is running on the device thread
    uint32_t armedResolution_ = 0;  // the period request the running event holds
    uint32_t periodMin_ = kTimerMinPeriod;
    uint32_t periodMax_ = kTimerMaxPeriod;
};

}  // namespace tumbix
