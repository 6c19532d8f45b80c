// The timer's errors and their account for logs.
#include "timer/exceptions.h"

namespace tumbix {

namespace {

// Builds the text that what() returns from the failure and its three numbers; for example
// IntervalOutOfRange with value 5000, least 10 and most 1000 gives "interval 5000 outside
// 10..1000".
std::string Account(TimerFailure failure, uint32_t value, uint32_t least, uint32_t most) {
    const auto limits = [&](const char* what) {
        return std::string(what) + ' ' + std::to_string(value) + " outside " +
               std::to_string(least) + ".." + std::to_string(most);
    };
    switch (failure) {
        case TimerFailure::NoEvent:
            return "the timer device gave no event";
        case TimerFailure::IntervalOutOfRange:
            return limits("interval");
        case TimerFailure::ResolutionOutOfRange:
            return limits("resolution");
        // SetResolution passes the current interval as most here, so the suffix marks the upper
        // bound as the interval rather than the device's maximum.
        case TimerFailure::ResolutionAboveInterval:
            return limits("resolution") + " (the interval)";
    }
    // Reached only for a value that no case names, since every enumerator returns inside the
    // switch.
    return "timer failure";
}

}  // namespace

Exception::Exception(TimerFailure failure, uint32_t value, uint32_t least, uint32_t most)
    : failure_(failure),
      value_(value),
      least_(least),
      most_(most),
      what_(Account(failure, value, least, most)) {}

}  // namespace tumbix
