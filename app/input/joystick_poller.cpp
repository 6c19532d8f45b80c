// Polls the joystick in use on the window thread; looks for one only when told that something
// changed, by the device folder or by the library.
#include "app/input/joystick_poller.h"

#include "app/input/device_node_watch.h"
#include "app/sdl/sdl_loader.h"

namespace tumbix {

JoystickPoller::JoystickPoller(Handler handler, JoystickSources sources, QObject* parent)
    : QObject(parent),
      handler_(std::move(handler)),
      sources_(std::move(sources)),
      pollTimer_(this),
      settleTimer_(this) {
    if (!sources_.open) {
        sources_.open = &OpenJoystickThroughSdl;
    }
    if (!sources_.watch) {
        sources_.watch = &WatchJoysticksThroughSdl;
    }
    pollTimer_.setTimerType(Qt::PreciseTimer);
    pollTimer_.setInterval(kPeriodMs);
    connect(&pollTimer_, &QTimer::timeout, this, &JoystickPoller::Poll);
    settleTimer_.setSingleShot(true);
    connect(&settleTimer_, &QTimer::timeout, this, &JoystickPoller::SettleCheck);
}

JoystickPoller::~JoystickPoller() {
    Release();
}

bool JoystickPoller::Open() {
    if (!following_) {
        following_ = true;
        nodeWatch_ = std::make_unique<DeviceNodeWatch>(sources_.nodeFolder);
        connect(nodeWatch_.get(), &DeviceNodeWatch::Changed, this, &JoystickPoller::NodesChanged);
    }
    CheckDevices();
    return IsOpen();
}

void JoystickPoller::Release() {
    following_ = false;
    // The library's watch goes first: once it is gone, no other thread calls PostCheck.
    libraryWatch_.reset();
    nodeWatch_.reset();
    settleTimer_.stop();
    pollTimer_.stop();
    device_.reset();
}

void JoystickPoller::CheckDevices() {
    if (!following_ || device_) {
        return;  // the joystick in use stays in use until it goes
    }
    device_ = sources_.open();
    if (!libraryWatch_) {
        // The library may have been loaded just now, by the opener or by the sound.
        libraryWatch_ = sources_.watch([this] { PostCheck(); });
    }
    if (device_) {
        settleTimer_.stop();
        pollTimer_.start();
        emit Attached();
    }
}

void JoystickPoller::NodesChanged() {
    if (device_) {
        return;
    }
    settleStep_ = 0;
    settleTimer_.start(kSettleCheckMs[0]);
}

void JoystickPoller::SettleCheck() {
    CheckDevices();
    if (!device_ && ++settleStep_ < kSettleCheckMs.size()) {
        settleTimer_.start(kSettleCheckMs[settleStep_]);
    }
}

void JoystickPoller::PostCheck() {
    if (!checkPosted_.exchange(true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                checkPosted_.store(false);
                CheckDevices();
            },
            Qt::QueuedConnection);
    }
}

void JoystickPoller::Poll() {
    int32_t buttons = 0;
    uint16_t x = 32768;
    uint16_t y = 32768;
    if (!device_->Read(buttons, x, y)) {
        pollTimer_.stop();
        device_.reset();
        CheckDevices();  // another joystick may be there still
        return;
    }
    handler_(buttons, x, y);
}

}  // namespace tumbix
