// SDL's joystick and game-controller subsystems, only here: find, open, read and release the
// joystick, and pass SDL's news of joysticks coming and going on.
#include "app/sdl/sdl_joystick.h"

#include <SDL.h>

#include <algorithm>

#include "core/input_mapping.h"
#include "sound/sdl_subsystem.h"

namespace tumbix {
namespace {

// Starting the game-controller subsystem starts the joystick and event subsystems with it.
constexpr uint32_t kSubsystems = SDL_INIT_GAMECONTROLLER;

// One hold on the subsystems, let go with the object.
class Subsystems {
  public:
    Subsystems() : started_(StartSdlSubsystem(kSubsystems)) {}
    ~Subsystems() {
        if (started_) {
            StopSdlSubsystem(kSubsystems);
        }
    }
    Subsystems(const Subsystems&) = delete;
    Subsystems& operator=(const Subsystems&) = delete;

    bool Started() const { return started_; }

  private:
    const bool started_;
};

// Nobody reads SDL's event queue in this program: every joystick and controller event that
// SDL posts would stay there until the queue is full. The watch has seen them as they came.
void DropJoystickEvents() {
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1);
}

uint16_t Centred(int16_t value) {
    return static_cast<uint16_t>(value + 32768);
}

class SdlJoystick final : public JoystickDevice {
  public:
    // Opens the first joystick present; IsOpen() tells whether one was.
    SdlJoystick() {
        if (!subsystems_.Started()) {
            return;
        }
        // SDL learns of joysticks plugged in since it started only when it is made to look.
        SDL_JoystickUpdate();
        DropJoystickEvents();
        for (int index = 0; index < SDL_NumJoysticks() && !IsOpen(); ++index) {
            if (SDL_IsGameController(index)) {
                controller_ = SDL_GameControllerOpen(index);
            }
            if (controller_ == nullptr) {
                joystick_ = SDL_JoystickOpen(index);  // a controller that fails: its plain self
            }
        }
    }

    ~SdlJoystick() override {
        if (controller_ != nullptr) {
            SDL_GameControllerClose(controller_);
        }
        if (joystick_ != nullptr) {
            SDL_JoystickClose(joystick_);
        }
    }

    SdlJoystick(const SdlJoystick&) = delete;
    SdlJoystick& operator=(const SdlJoystick&) = delete;

    bool IsOpen() const { return controller_ != nullptr || joystick_ != nullptr; }

    bool Read(int32_t& buttons, uint16_t& x, uint16_t& y) override {
        SDL_JoystickUpdate();  // also notices a joystick that has gone
        DropJoystickEvents();
        return controller_ != nullptr ? ReadController(buttons, x, y) : ReadJoystick(buttons, x, y);
    }

  private:
    bool ReadJoystick(int32_t& buttons, uint16_t& x, uint16_t& y) {
        if (!SDL_JoystickGetAttached(joystick_)) {
            return false;
        }
        buttons = 0;
        // Buttons past the fourth act only when the player binds them (see RuleButtons).
        const int count = std::min(SDL_JoystickNumButtons(joystick_), kMaxPadButtons);
        for (int b = 0; b < count; ++b) {
            if (SDL_JoystickGetButton(joystick_, b) != 0) {
                buttons |= 1 << b;
            }
        }
        x = AxisPosition(0);
        y = AxisPosition(1);
        return true;
    }

    // A, B, X and Y are buttons 1 to 4, and the shoulders, Back, Start, the sticks' presses
    // and Guide 5 to 11 (for the player to bind); the D-pad's left, right and down hold the
    // stick fully over, and otherwise the left stick is the stick.
    bool ReadController(int32_t& buttons, uint16_t& x, uint16_t& y) {
        if (!SDL_GameControllerGetAttached(controller_)) {
            return false;
        }
        static constexpr SDL_GameControllerButton kButtons[] = {SDL_CONTROLLER_BUTTON_A,
                                                                SDL_CONTROLLER_BUTTON_B,
                                                                SDL_CONTROLLER_BUTTON_X,
                                                                SDL_CONTROLLER_BUTTON_Y,
                                                                SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                                SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                                SDL_CONTROLLER_BUTTON_BACK,
                                                                SDL_CONTROLLER_BUTTON_START,
                                                                SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                                SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                                                                SDL_CONTROLLER_BUTTON_GUIDE};
        buttons = 0;
        for (int b = 0; b < static_cast<int>(std::size(kButtons)); ++b) {
            if (Pressed(kButtons[b])) {
                buttons |= 1 << b;
            }
        }
        x = Pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? 0
            : Pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                ? kJoystickAxisMax
                : Centred(ControllerAxis(SDL_CONTROLLER_AXIS_LEFTX));
        y = Pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN)
                ? kJoystickAxisMax
                : Centred(ControllerAxis(SDL_CONTROLLER_AXIS_LEFTY));
        return true;
    }

    uint16_t AxisPosition(int axis) const {
        if (axis >= SDL_JoystickNumAxes(joystick_)) {
            return 32768;  // a missing axis stays in the middle
        }
        return Centred(SDL_JoystickGetAxis(joystick_, axis));
    }

    bool Pressed(SDL_GameControllerButton button) const {
        return SDL_GameControllerGetButton(controller_, button) != 0;
    }

    int16_t ControllerAxis(SDL_GameControllerAxis axis) const {
        return SDL_GameControllerGetAxis(controller_, axis);  // 0 for an axis it lacks
    }

    Subsystems subsystems_;  // first in, last out
    SDL_GameController* controller_ = nullptr;
    SDL_Joystick* joystick_ = nullptr;
};

class SdlJoystickWatch final : public JoystickChangeWatch {
  public:
    explicit SdlJoystickWatch(std::function<void()> changed) : changed_(std::move(changed)) {
        if (subsystems_.Started()) {
            SDL_AddEventWatch(&SdlJoystickWatch::OnEvent, this);
        }
    }

    // SDL removes the watch under the lock it calls watches under, so no call is under way
    // once this returns.
    ~SdlJoystickWatch() override {
        if (subsystems_.Started()) {
            SDL_DelEventWatch(&SdlJoystickWatch::OnEvent, this);
        }
    }

    SdlJoystickWatch(const SdlJoystickWatch&) = delete;
    SdlJoystickWatch& operator=(const SdlJoystickWatch&) = delete;

    bool Started() const { return subsystems_.Started(); }

  private:
    // Called as SDL posts an event, on the posting thread: the audio thread's device news
    // arrives here too and is passed over.
    static int SDLCALL OnEvent(void* self, SDL_Event* event) {
        if (event->type == SDL_JOYDEVICEADDED || event->type == SDL_JOYDEVICEREMOVED) {
            static_cast<SdlJoystickWatch*>(self)->changed_();
        }
        return 0;  // a watch's answer is not used
    }

    Subsystems subsystems_;  // first in, last out
    std::function<void()> changed_;
};

}  // namespace

std::unique_ptr<JoystickDevice> OpenSdlJoystick() {
    auto joystick = std::make_unique<SdlJoystick>();
    if (!joystick->IsOpen()) {
        return nullptr;
    }
    return joystick;
}

std::unique_ptr<JoystickChangeWatch> WatchSdlJoysticks(std::function<void()> changed) {
    auto watch = std::make_unique<SdlJoystickWatch>(std::move(changed));
    if (!watch->Started()) {
        return nullptr;
    }
    return watch;
}

}  // namespace tumbix
