// One joystick as the poller reads it, whatever library stands behind it.
#pragma once

#include <cstdint>

namespace tumbix {

class JoystickDevice {
  public:
    virtual ~JoystickDevice() = default;

    // The state now: the button bits (bit 0 = button 1 ... bit 3 = button 4) and both axes
    // mapped to 0..65535, a missing axis in the middle.
    virtual void Read(int32_t& buttons, uint16_t& x, uint16_t& y) = 0;
};

}  // namespace tumbix
