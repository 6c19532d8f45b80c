// The errors the timer raises: what failed and the numbers that say why, no text of the
// program's; the layer that owns the program's texts words them.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace tumbix {

enum class TimerFailure {
    NoEvent,                  // the device gave no event id
    IntervalOutOfRange,       // Interval outside the device's periods
    ResolutionOutOfRange,     // Resolution outside the device's periods
    ResolutionAboveInterval,  // Resolution longer than the Interval it would serve
};

// A writer refused a value (value, and the least and most it would take) or could not arm an
// event (the three numbers are zero).
class Exception : public std::exception {
  public:
    Exception(TimerFailure failure, uint32_t value, uint32_t least, uint32_t most);
    TimerFailure Failure() const noexcept { return failure_; }
    uint32_t Value() const noexcept { return value_; }
    uint32_t Least() const noexcept { return least_; }
    uint32_t Most() const noexcept { return most_; }
    // A plain English account for logs; the player is shown the program's own text.
    const char* what() const noexcept override { return what_.c_str(); }

  private:
    TimerFailure failure_;
    uint32_t value_;
    uint32_t least_;
    uint32_t most_;
    std::string what_;
};

class EOutOfResources : public Exception {
  public:
    EOutOfResources() : Exception(TimerFailure::NoEvent, 0, 0, 0) {}
};

}  // namespace tumbix
