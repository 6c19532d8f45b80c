// SDL's joystick subsystem, only here: open joystick 0, read it, release it.
#include "app/sdl_joystick.h"

#include <SDL.h>

#include <algorithm>

namespace tumbix {
namespace {

uint16_t AxisPosition(SDL_Joystick* joystick, int axis) {
    if (axis >= SDL_JoystickNumAxes(joystick)) {
        return 32768;  // a missing axis stays in the middle
    }
    return static_cast<uint16_t>(SDL_JoystickGetAxis(joystick, axis) + 32768);
}

class SdlJoystick final : public JoystickDevice {
  public:
    explicit SdlJoystick(SDL_Joystick* joystick) : joystick_(joystick) {}

    ~SdlJoystick() override {
        SDL_JoystickClose(joystick_);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    SdlJoystick(const SdlJoystick&) = delete;
    SdlJoystick& operator=(const SdlJoystick&) = delete;

    void Read(int32_t& buttons, uint16_t& x, uint16_t& y) override {
        SDL_JoystickUpdate();
        buttons = 0;
        const int count = std::min(SDL_JoystickNumButtons(joystick_), 4);
        for (int b = 0; b < count; ++b) {
            if (SDL_JoystickGetButton(joystick_, b) != 0) {
                buttons |= 1 << b;
            }
        }
        x = AxisPosition(joystick_, 0);
        y = AxisPosition(joystick_, 1);
    }

  private:
    SDL_Joystick* joystick_;
};

}  // namespace

std::unique_ptr<JoystickDevice> OpenSdlJoystick() {
    // SDL would otherwise turn SIGINT and SIGTERM into quit events nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        return nullptr;  // the game runs without a joystick
    }
    SDL_Joystick* joystick = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr;
    if (joystick == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        return nullptr;
    }
    return std::make_unique<SdlJoystick>(joystick);
}

}  // namespace tumbix
