// Whether the system lists a joystick, asked of the kernel's device list rather than of SDL,
// so that a machine without one never loads SDL's joystick support.
#pragma once

#include <string>

namespace tumbix {

// True when the kernel's input class (classDir: one folder per node, "js0", "event3", ...,
// each with a "dev" file "MAJOR:MINOR") has a joystick node "jsN", or an event node that
// udev's database (udevDataDir: a file "cMAJOR:MINOR" per node) marks as a joystick. A node
// udev has no record of counts too (udev not running, or not done yet): better to ask SDL
// than to miss a joystick. A js node that udev records as something else (a laptop's
// accelerometer) does not count.
bool JoystickDeviceListed(const std::string& classDir = "/sys/class/input",
                          const std::string& udevDataDir = "/run/udev/data");

}  // namespace tumbix
