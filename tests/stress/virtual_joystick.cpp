// The virtual joystick through SDL's joystick subsystem.
#include "tests/stress/virtual_joystick.h"

#include <SDL.h>

#include <cstdio>

namespace tumbix::stress {

namespace {

constexpr int kAxes = 2;
constexpr int kButtons = 4;

}  // namespace

VirtualJoystick::VirtualJoystick() {
    // On failure all three members keep their defaults, so the destructor releases nothing and
    // Hold does nothing.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        std::fprintf(stderr, "no joystick subsystem: %s\n", SDL_GetError());
        return;
    }
    subsystem_ = true;
    // A negative device index means the attach failed; the last argument asks for no hats.
    deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kAxes, kButtons, 0);
    if (deviceIndex_ < 0) {
        std::fprintf(stderr, "no virtual joystick: %s\n", SDL_GetError());
        return;
    }
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    if (joystick_ == nullptr) {
        std::fprintf(stderr, "virtual joystick does not open: %s\n", SDL_GetError());
    }
}

// Resources are released in the reverse order they were taken, and each only if its step
// succeeded.
VirtualJoystick::~VirtualJoystick() {
    if (joystick_ != nullptr) {
        SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
    }
    if (deviceIndex_ >= 0) {
        SDL_JoystickDetachVirtual(deviceIndex_);
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

void VirtualJoystick::Hold(int16_t x, int16_t y, int buttons) {
    auto* joystick = static_cast<SDL_Joystick*>(joystick_);
    if (joystick == nullptr) {
        return;
    }
    SDL_JoystickSetVirtualAxis(joystick, 0, x);
    SDL_JoystickSetVirtualAxis(joystick, 1, y);
    // Only the low four bits are read: buttons = 8 presses only button index 3, and higher bits
    // are ignored.
    for (int b = 0; b < kButtons; ++b) {
        SDL_JoystickSetVirtualButton(joystick, b, (buttons >> b) & 1 ? SDL_PRESSED : SDL_RELEASED);
    }
}

}  // namespace tumbix::stress
