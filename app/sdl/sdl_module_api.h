// What the module holding every SDL call offers the program that loads it.
#pragma once

#include <functional>
#include <memory>

#include "app/sdl/joystick_device.h"
#include "sound/sound_player.h"

namespace tumbix {

// The module's one exported function, by name, and the version of the table it returns; the
// two sides are built together, the version only guards against a stale module file.
inline constexpr char kSdlModuleEntry[] = "tumbix_sdl_module";
inline constexpr int kSdlModuleVersion = 4;

struct SdlModuleApi {
    int version;
    // CreateSdlSoundPlayer (sound/sdl_sound_player.h).
    std::unique_ptr<SoundPlayer> (*openSound)();
    // OpenSdlJoystick (app/sdl/sdl_joystick.h).
    std::unique_ptr<JoystickDevice> (*openJoystick)();
    // WatchSdlJoysticks (app/sdl/sdl_joystick.h).
    std::unique_ptr<JoystickChangeWatch> (*watchJoysticks)(std::function<void()> changed);
};

using SdlModuleEntry = const SdlModuleApi* (*)();

}  // namespace tumbix
