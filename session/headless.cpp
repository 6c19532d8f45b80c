// A session without a window and without real time.
#include "session/headless.h"

#include <stdexcept>

namespace tumbix {

void StateTimer::SetInterval(uint32_t milliseconds) {
    // Both bounds are inclusive, and a refused value leaves the old interval in place.
    if (milliseconds < kTimerMinPeriod || milliseconds > kTimerMaxPeriod) {
        throw std::out_of_range("interval outside the timer device's range");
    }
    interval_ = milliseconds;
}

void StartHeadless(Session& session) {
    // The clock is fixed before Initialise, so every reseed from here on reads 0; the board is
    // reset last, at the size the default options give.
    session.FixClock(0);
    session.Initialise({});
    session.ResetBoard();
}

void RunToRest(Session& session, Wake wake, Now& now, const std::function<void(const Wake&)>& seen,
               const StopAsked& stopAsked) {
    for (;;) {
        // seen runs before the stop check, so a stopped run still shows the Wake it stops at.
        if (seen) {
            seen(wake);
        }
        if (stopAsked && stopAsked()) {
            return;
        }
        switch (wake.kind) {
            case Wake::Kind::Nothing:
                return;
            case Wake::Kind::Notice:
                wake = session.NoticeClosed(now);
                break;
            case Wake::Kind::After:
                // Time moves only here: now advances by exactly the Wake's ms, so Resume finds the
                // wait over.
                now.steadyMs += wake.ms;
                wake = session.Resume(now);
                break;
        }
    }
}

void ReplayToEnd(Session& session, ReplayScript script, const StopAsked& stopAsked) {
    Now now;
    const Wake wake = session.StartReplay(std::move(script), 1, now);
    // When StartReplay leaves the session not replaying, nothing more is run.
    if (session.Replaying()) {
        RunToRest(session, wake, now, {}, stopAsked);
    }
}

}  // namespace tumbix
