// Polls the open joystick on the window thread; no polling without one.
#include "app/joystick_poller.h"

#include "app/sdl_loader.h"

namespace tumbix {

JoystickPoller::JoystickPoller(Handler handler, Opener open, QObject* parent)
    : QObject(parent),
      handler_(std::move(handler)),
      open_(open ? std::move(open) : Opener(&OpenJoystickThroughSdl)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kPeriodMs);
    connect(&timer_, &QTimer::timeout, this, &JoystickPoller::Poll);
}

JoystickPoller::~JoystickPoller() {
    Release();
}

bool JoystickPoller::Open() {
    // Calls the opener only while no device is held, so a second call keeps the open one; the
    // timer starts only with a device, which is why Poll can use it unchecked.
    if (!device_) {
        device_ = open_();
    }
    if (device_) {
        timer_.start();
    }
    return device_ != nullptr;
}

void JoystickPoller::Release() {
    // The timer stops before the device is dropped, so no later tick reads a released device.
    timer_.stop();
    device_.reset();
}

void JoystickPoller::Poll() {
    int32_t buttons = 0;
    // Centred axes and no buttons are what the handler gets for any value Read leaves unset.
    uint16_t x = 32768;
    uint16_t y = 32768;
    device_->Read(buttons, x, y);
    handler_(buttons, x, y);
}

}  // namespace tumbix
