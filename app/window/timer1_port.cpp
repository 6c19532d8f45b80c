// Timer1's port and the wording of the timer's errors from the string table.
#include "app/window/timer1_port.h"

#include <chrono>
#include <stdexcept>

#include "resources/message_format.h"
#include "resources/string_table.h"

namespace tumbix {

Now ClockNow() {
    using namespace std::chrono;
    const auto steady = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    // The time of day in UTC straight from the system clock (Unix time has no leap seconds):
    // the same value as QDateTime's, without building a date on every key.
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;
    return {steady.count(), static_cast<uint32_t>(sinceEpoch.count() % kDayMs),
            DayOfUnixMs(sinceEpoch.count())};
}

std::string TimerErrorText(const Exception& error) {
    // The table's texts take signed decimals: a device limit past 2^31 reads negative, as it
    // always has.
    const auto least = static_cast<int32_t>(error.Least());
    const auto most = static_cast<int32_t>(error.Most());
    switch (error.Failure()) {
        case TimerFailure::NoEvent:
            return FormatStringEntry(kStrTimerEventFailed, {});
        case TimerFailure::IntervalOutOfRange:
            return FormatStringEntry(kStrIntervalOutOfRange, {least, most});
        case TimerFailure::ResolutionOutOfRange:
            return FormatStringEntry(kStrResolutionOutOfRange, {least, most});
        case TimerFailure::ResolutionAboveInterval:
            return FormatStringEntry(kStrResolutionAboveInterval, {most});
    }
    return error.what();
}

void Timer1Port::SetEnabled(bool enabled) {
    try {
        timer_.SetEnabled(enabled);
    } catch (const Exception& error) {
        throw std::runtime_error(TimerErrorText(error));
    }
}

void Timer1Port::SetInterval(uint32_t milliseconds) {
    try {
        timer_.SetInterval(milliseconds);
    } catch (const Exception& error) {
        throw std::runtime_error(TimerErrorText(error));
    }
}

}  // namespace tumbix
