// Joystick 0 through SDL's joystick subsystem, reached only through its factory.
#pragma once

#include <memory>

#include "app/joystick_device.h"

namespace tumbix {

// Opens SDL's joystick subsystem and joystick 0; null when the subsystem cannot start or no
// joystick is there. The joystick is closed and the subsystem let go with the device.
std::unique_ptr<JoystickDevice> OpenSdlJoystick();

}  // namespace tumbix
