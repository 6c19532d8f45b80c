// An SDL virtual joystick in place of joystick 0, moved by the stress driver and read by
// the window's own poller.
#pragma once

#include <cstdint>

namespace tumbix::stress {

class VirtualJoystick {
  public:
    // Attaches a joystick with two axes and four buttons; Attached() tells whether SDL
    // allowed it (without one the storm goes on without joystick messages).
    VirtualJoystick();
    ~VirtualJoystick();
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;

    bool Attached() const { return joystick_ != nullptr; }
    // Holds the stick at (x, y), each -32768..32767, with the buttons whose bits are set
    // (bit 0 = button 1), until the next call.
    void Hold(int16_t x, int16_t y, int buttons);

  private:
    void* joystick_ = nullptr;  // SDL_Joystick
    int deviceIndex_ = -1;
    bool subsystem_ = false;
};

}  // namespace tumbix::stress
