// Follows the joysticks that come and go and polls the one in use every 15 ms on the window
// thread; while none is in use nothing is polled.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/sdl/joystick_device.h"

namespace tumbix {

class DeviceNodeWatch;

// Opens the first joystick present, or gives null when there is none.
using JoystickOpener = std::function<std::unique_ptr<JoystickDevice>()>;
// Starts a library's own news of joysticks added and removed, which calls `changed` on any
// thread; null while it cannot (the library not loaded yet).
using JoystickWatcher =
    std::function<std::unique_ptr<JoystickChangeWatch>(std::function<void()> changed)>;

// Where joysticks come from; every part left empty is SDL's (see sdl_loader.h).
struct JoystickSources {
    JoystickOpener open;
    JoystickWatcher watch;
    // The kernel's input nodes: a node that comes or goes sends the poller looking.
    QString nodeFolder = QStringLiteral("/dev/input");
};

class JoystickPoller : public QObject {
    Q_OBJECT
  public:
    // Called with the button bits (bit 0 = button 1 ... bit 3 = button 4) and both axes
    // mapped to 0..65535, every period, whether or not anything changed.
    using Handler = std::function<void(int32_t buttons, uint16_t x, uint16_t y)>;

    explicit JoystickPoller(Handler handler, JoystickSources sources = {},
                            QObject* parent = nullptr);
    ~JoystickPoller() override;

    // Opens the first joystick present, and from then on follows the joysticks: when none is
    // in use, one that is plugged in is opened; one in use that is removed is released.
    // Returns whether a joystick was opened now.
    bool Open();
    // Releases the joystick and stops following.
    void Release();
    bool IsOpen() const { return device_ != nullptr; }

    static constexpr int kPeriodMs = 15;
    // A new node is there before udev has set it up (its record, its permissions), so after a
    // change the joysticks are looked for again at these intervals, until one opens.
    static constexpr std::array<int, 3> kSettleCheckMs = {100, 500, 1500};

  signals:
    // A joystick has been opened.
    void Attached();

  private:
    void CheckDevices();
    void NodesChanged();
    void SettleCheck();
    void PostCheck();  // on any thread
    void Poll();

    Handler handler_;
    JoystickSources sources_;
    bool following_ = false;
    std::unique_ptr<JoystickDevice> device_;
    QTimer pollTimer_;  // children: every timer event of the poller is to one of its own
    QTimer settleTimer_;
    size_t settleStep_ = 0;
    std::unique_ptr<DeviceNodeWatch> nodeWatch_;
    std::unique_ptr<JoystickChangeWatch> libraryWatch_;
    std::atomic<bool> checkPosted_{false};
};

}  // namespace tumbix
