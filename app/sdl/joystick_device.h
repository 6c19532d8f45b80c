// One joystick as the poller reads it, and the news of joysticks coming and going, whatever
// library stands behind them.
#pragma once

#include <cstdint>

namespace tumbix {

class JoystickDevice {
  public:
    virtual ~JoystickDevice() = default;

    // The state now: the button bits (bit 0 = button 1 ... bit 3 = button 4) and both axes
    // mapped to 0..65535, a missing axis in the middle. False, with nothing written, once the
    // device has gone.
    virtual bool Read(int32_t& buttons, uint16_t& x, uint16_t& y) = 0;
};

// While it lives, a library's own news of joysticks that come and go reaches a callback.
class JoystickChangeWatch {
  public:
    virtual ~JoystickChangeWatch() = default;
};

}  // namespace tumbix
