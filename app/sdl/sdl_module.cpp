// The entry of the module that holds every SDL call: the sound player and the joystick.
#include "app/sdl/sdl_joystick.h"
#include "app/sdl/sdl_module_api.h"
#include "sound/sdl_sound_player.h"

extern "C" __attribute__((visibility("default"))) const tumbix::SdlModuleApi* tumbix_sdl_module() {
    static const tumbix::SdlModuleApi api{tumbix::kSdlModuleVersion, &tumbix::CreateSdlSoundPlayer,
                                          &tumbix::OpenSdlJoystick, &tumbix::WatchSdlJoysticks};
    return &api;
}
