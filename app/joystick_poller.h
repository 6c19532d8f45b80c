// Joystick 0 polled every 15 ms on the window thread.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/joystick_device.h"

namespace tumbix {

class JoystickPoller : public QObject {
    Q_OBJECT
  public:
    // Called with the button bits (bit 0 = button 1 ... bit 3 = button 4) and both axes
    // mapped to 0..65535, every period, whether or not anything changed.
    using Handler = std::function<void(int32_t buttons, uint16_t x, uint16_t y)>;
    // Opens joystick 0, or gives null when there is none.
    using Opener = std::function<std::unique_ptr<JoystickDevice>()>;

    // Without an opener, joystick 0 is looked for through SDL (see sdl_loader.h).
    explicit JoystickPoller(Handler handler, Opener open = {}, QObject* parent = nullptr);
    ~JoystickPoller() override;

    // Opens joystick 0 if one is there. Without one nothing is polled, and a joystick
    // plugged in later is not picked up. Returns whether one was opened.
    bool Open();
    void Release();
    bool IsOpen() const { return device_ != nullptr; }

    static constexpr int kPeriodMs = 15;

  private:
    void Poll();

    Handler handler_;
    Opener open_;
    QTimer timer_;
    std::unique_ptr<JoystickDevice> device_;
};

}  // namespace tumbix
