// An SDL virtual joystick attached for as long as the object lives (or until Detach), set by
// hand: a game controller with every button and axis SDL knows, or a plain joystick with two
// axes and four buttons. The test process must hold SDL's joystick subsystem.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace tumbix::test {

class VirtualPad {
  public:
    enum class Kind { Controller, PlainJoystick };

    explicit VirtualPad(Kind kind) {
        if (kind == Kind::Controller) {
            SDL_VirtualJoystickDesc desc;
            SDL_zero(desc);
            desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
            desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            desc.naxes = SDL_CONTROLLER_AXIS_MAX;
            desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
            desc.name = "virtual pad";
            index_ = SDL_JoystickAttachVirtualEx(&desc);
        } else {
            index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 6, 0);
        }
        joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
    }
    ~VirtualPad() { Detach(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Attached() const { return joystick_ != nullptr; }

    // For a controller the virtual device's buttons and axes are numbered as SDL numbers a
    // controller's (SDL_CONTROLLER_BUTTON_A = 0 ... SDL_CONTROLLER_BUTTON_DPAD_RIGHT = 14).
    void SetButton(int button, bool pressed) {
        SDL_JoystickSetVirtualButton(joystick_, button, pressed ? SDL_PRESSED : SDL_RELEASED);
    }
    void SetAxis(int axis, int16_t value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }

    void Detach() {
        if (joystick_ != nullptr) {
            // SDL numbers the devices anew as they come and go: find this one's index now.
            const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
            SDL_JoystickClose(joystick_);
            joystick_ = nullptr;
            for (int i = 0; i < SDL_NumJoysticks(); ++i) {
                if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                    SDL_JoystickDetachVirtual(i);
                    break;
                }
            }
        }
    }

  private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace tumbix::test
