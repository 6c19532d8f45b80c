// A session without a window and without real time: the start a record check, the simulator
// and an export take, the timer that only keeps its values, and running the session's waits
// out at once.
#pragma once

#include <cstdint>
#include <functional>

#include "core/timer_port.h"
#include "session/session.h"

namespace tumbix {

// Timer1 where the ticks come from a script or a record: it keeps its state and refuses what
// the timer device would refuse, and ticks never.
class StateTimer : public TimerPort {
  public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    uint32_t Interval() const override { return interval_; }
    // Refuses a value outside the device range with std::out_of_range.
    void SetInterval(uint32_t milliseconds) override;
    uint32_t MaxPeriod() const override { return kTimerMaxPeriod; }

  private:
    bool enabled_ = false;
    uint32_t interval_ = 1000;
};

// The start as the simulator takes it, and so every check of a record: every reseed reads
// clock 0, the default options, the well reset at their size.
void StartHeadless(Session& session);

// Carries the session through what it waits for, at once and in a time of its own: each
// After is over as soon as it is named (now moves on by it), the notice closes as it opens.
// seen, when given, looks at each Wake before it is carried out, the last (Nothing) included.
// Returns once the session waits for nothing, or before a Wake is carried out when stopAsked
// (when given) answers true: a long replay that nobody waits for any more ends there.
using StopAsked = std::function<bool()>;
void RunToRest(Session& session, Wake wake, Now& now,
               const std::function<void(const Wake&)>& seen = {}, const StopAsked& stopAsked = {});

// Replays a record to its end at once, without its pauses, sounds or pace, and leaves the
// game where the record ends (the replay is over, its final position still held); or where it
// stood when stopAsked answered true.
void ReplayToEnd(Session& session, ReplayScript script, const StopAsked& stopAsked = {});

}  // namespace tumbix
