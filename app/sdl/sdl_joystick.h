// The joystick through SDL's joystick and game-controller subsystems, reached only through
// these factories.
#pragma once

#include <functional>
#include <memory>

#include "app/sdl/joystick_device.h"

namespace tumbix {

// Opens the first joystick present, as a game controller where SDL knows it as one; null when
// the subsystems cannot start or no joystick opens. The subsystems are let go with the device.
std::unique_ptr<JoystickDevice> OpenSdlJoystick();

// Calls `changed` whenever SDL notices a joystick added or removed, on the thread that made it
// look (an open device's Read, OpenSdlJoystick, or a virtual joystick attached); null when
// the subsystems cannot start. SDL keeps them started while the watch lives, so it goes on
// knowing which joysticks are there.
std::unique_ptr<JoystickChangeWatch> WatchSdlJoysticks(std::function<void()> changed);

}  // namespace tumbix
