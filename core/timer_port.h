// The periodic timer that paces the fall, as the game sees it.
#pragma once

#include <cstdint>

namespace tumbix {

// The periods the timer device offers, in milliseconds.
inline constexpr uint32_t kTimerMinPeriod = 1;
inline constexpr uint32_t kTimerMaxPeriod = 1'000'000;

// The game switches Enabled around every step and reads and writes Interval. Writers follow
// the timer component's rules: setting Enabled to the value it has does nothing; setting it
// true starts a new period whose first tick comes a full Interval later; an Interval outside
// the device range is refused with an error.
class TimerPort {
  public:
    virtual ~TimerPort() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual uint32_t Interval() const = 0;
    virtual void SetInterval(uint32_t milliseconds) = 0;
    // The longest period the timer device offers.
    virtual uint32_t MaxPeriod() const = 0;
};

}  // namespace tumbix
