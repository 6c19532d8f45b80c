// One lock around SDL's subsystem counts.
#include "sound/sdl_subsystem.h"

#include <SDL.h>

#include <mutex>

namespace tumbix {
namespace {

// A function-local static, so the mutex is built on first use from any thread, whatever order the
// files' statics are initialized in.
std::mutex& SubsystemMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

bool StartSdlSubsystem(uint32_t flags) {
    std::lock_guard<std::mutex> lock(SubsystemMutex());
    // Set before each init, whichever caller starts SDL first.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(flags) == 0;
}

void StopSdlSubsystem(uint32_t flags) {
    std::lock_guard<std::mutex> lock(SubsystemMutex());
    SDL_QuitSubSystem(flags);
}

}  // namespace tumbix
