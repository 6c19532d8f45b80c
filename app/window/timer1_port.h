// Timer1 and the clock as the session sees them: the periodic timer, its refusals worded as the
// program's texts, and the time of each call.
#pragma once

#include <string>

#include "core/timer_port.h"
#include "session/session.h"
#include "timer/exceptions.h"
#include "timer/periodic_timer.h"

namespace tumbix {

// The time now as the session takes it: the steady clock and the time of day in UTC.
Now ClockNow();

// The program's text for a timer error, in the UI's language: what the player is shown.
std::string TimerErrorText(const Exception& error);

class Timer1Port : public TimerPort {
  public:
    explicit Timer1Port(PeriodicTimer& timer) : timer_(timer) {}
    bool Enabled() const override { return timer_.Enabled(); }
    // The writers raise the timer's errors as std::runtime_error with the program's text.
    void SetEnabled(bool enabled) override;
    uint32_t Interval() const override { return timer_.Interval(); }
    void SetInterval(uint32_t milliseconds) override;
    uint32_t MaxPeriod() const override { return timer_.DeviceMaxPeriod(); }

  private:
    PeriodicTimer& timer_;
};

}  // namespace tumbix
