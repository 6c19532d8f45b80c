// SDL's joystick subsystem, only here: open joystick 0, poll it, release it.
#include "app/joystick_poller.h"

#include <SDL.h>

namespace tumbix {

namespace {

uint16_t AxisPosition(SDL_Joystick* joystick, int axis) {
    if (axis >= SDL_JoystickNumAxes(joystick)) {
        return 32768;  // a missing axis stays in the middle
    }
    return static_cast<uint16_t>(SDL_JoystickGetAxis(joystick, axis) + 32768);
}

}  // namespace

JoystickPoller::JoystickPoller(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kPeriodMs);
    connect(&timer_, &QTimer::timeout, this, &JoystickPoller::Poll);
}

JoystickPoller::~JoystickPoller() {
    Release();
}

bool JoystickPoller::Open() {
    if (!subsystem_) {
        // SDL would otherwise turn SIGINT and SIGTERM into quit events nobody reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
            return false;  // the game runs without a joystick
        }
        subsystem_ = true;
    }
    if (joystick_ == nullptr && SDL_NumJoysticks() > 0) {
        joystick_ = SDL_JoystickOpen(0);
    }
    if (joystick_ != nullptr) {
        timer_.start();
    }
    return joystick_ != nullptr;
}

void JoystickPoller::Release() {
    timer_.stop();
    if (joystick_ != nullptr) {
        SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
        joystick_ = nullptr;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        subsystem_ = false;
    }
}

void JoystickPoller::Poll() {
    auto* joystick = static_cast<SDL_Joystick*>(joystick_);
    SDL_JoystickUpdate();
    int32_t buttons = 0;
    const int count = std::min(SDL_JoystickNumButtons(joystick), 4);
    for (int b = 0; b < count; ++b) {
        if (SDL_JoystickGetButton(joystick, b) != 0) {
            buttons |= 1 << b;
        }
    }
    handler_(buttons, AxisPosition(joystick, 0), AxisPosition(joystick, 1));
}

}  // namespace tumbix
