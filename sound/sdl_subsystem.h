// SDL's subsystems started and stopped under one lock for the whole module: SDL 2 counts their
// users without one, and the sound and the joystick start theirs on different threads.
#pragma once

#include <cstdint>

namespace tumbix {

// SDL_InitSubSystem, with SDL's own signal handlers left out (they would turn SIGINT and
// SIGTERM into quit events nobody reads); true when the subsystems started.
bool StartSdlSubsystem(uint32_t flags);

// SDL_QuitSubSystem, once for every start that succeeded.
void StopSdlSubsystem(uint32_t flags);

}  // namespace tumbix
