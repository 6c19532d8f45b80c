// Loads the module that holds every SDL call, and with it SDL and the sound libraries, only
// when a sound or a joystick first needs it, so that none of them is on the way to the
// first frame or in the memory of a game that has not used them yet.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/sdl/joystick_device.h"
#include "sound/sound_player.h"

namespace tumbix {

// The module file as installed relative to the program at `program` (the build tree keeps the
// same layout), and relative to this running program.
std::string SdlModuleFileFor(const std::string& program);
std::string DefaultSdlModuleFile();
// Where programs that are not where the game is installed (tests, benchmarks) find the
// module; call before the first sound or joystick.
void SetSdlModuleFile(std::string path);

// The SDL sound player, loading the module on the first call (it blocks for as long as that
// takes). Without the module or SDL: a silent player that keeps every sound's length.
std::unique_ptr<SoundPlayer> OpenSoundThroughSdl();

// The first joystick present through SDL, or null. SDL is loaded for it only when SDL is in
// the process already or a joystick device is listed (JoystickDeviceListed); without the
// module or SDL the game has no joystick.
std::unique_ptr<JoystickDevice> OpenJoystickThroughSdl();

// SDL's news of joysticks added and removed (WatchSdlJoysticks in the module), or null while
// the module is not loaded: this never loads it.
std::unique_ptr<JoystickChangeWatch> WatchJoysticksThroughSdl(std::function<void()> changed);

// Whether the module has been loaded into this process (it is never unloaded).
bool SdlModuleLoaded();

}  // namespace tumbix
