// The simulated surroundings: every effect the game asks for becomes one trace line.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "core/game_host.h"
#include "core/timer_port.h"

namespace tumbix::sim {

// Where trace lines go; muted while the silent start-up steps run.
class Trace {
  public:
    explicit Trace(std::ostream& out) : out_(out) {}
    std::ostream& out() { return out_; }
    bool muted = false;

    template <typename... Parts>
    void Line(const Parts&... parts) {
        if (muted) {
            return;
        }
        bool first = true;
        ((out_ << (first ? "" : " ") << parts, first = false), ...);
        out_ << '\n';
    }

  private:
    std::ostream& out_;
};

// Timer1 with the device range 1 to 1,000,000 ms. Ticks come only from the script.
class SimTimer : public TimerPort {
  public:
    explicit SimTimer(Trace& trace) : trace_(trace) {}

    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    uint32_t Interval() const override { return interval_; }
    // Refuses a value outside the device range with std::out_of_range.
    void SetInterval(uint32_t milliseconds) override;
    uint32_t MaxPeriod() const override { return kTimerMaxPeriod; }
    // Every accepted Interval write sets the resolution too.
    uint32_t Resolution() const { return resolution_; }

    static bool InRange(uint32_t milliseconds) {
        return milliseconds >= kTimerMinPeriod && milliseconds <= kTimerMaxPeriod;
    }

  private:
    Trace& trace_;
    bool enabled_ = false;
    uint32_t interval_ = 1000;
    uint32_t resolution_ = 1000;
};

class SimHost : public GameHost {
  public:
    explicit SimHost(Trace& trace) : trace_(trace) {}

    void DrawTile(int32_t x, int32_t y, int32_t k) override;
    void DrawPreviewTile(int32_t i, int32_t k) override;
    void FitLayout(int32_t sizeX, int32_t sizeY) override;
    void SetCounterText(Counter counter, const std::string& text) override;
    void Pause(int32_t ms) override;
    void PlayEffect(SoundEffect effect, bool synchronous) override;
    void Beep(BeepKind kind) override;
    void ShowState(GameState state) override;
    void ShowGameOver() override;
    void Minimise() override;
    void Centre() override;
    uint32_t ClockMs() override { return clock; }

    uint32_t clock = 0;  // what every reseed reads; changed only by the script

  private:
    Trace& trace_;
};

}  // namespace tumbix::sim
