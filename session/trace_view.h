// The simulator's surroundings: every effect the session asks for becomes one trace line.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "core/timer_port.h"
#include "session/session_view.h"

namespace tumbix {

// Where trace lines go; muted while setup commands and the silent start-up steps run.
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
class TraceTimer : public TimerPort {
  public:
    explicit TraceTimer(Trace& trace) : trace_(trace) {}

    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    uint32_t Interval() const override { return interval_; }
    // Refuses a value outside the device range with std::out_of_range.
    void SetInterval(uint32_t milliseconds) override;
    uint32_t MaxPeriod() const override { return kTimerMaxPeriod; }

  private:
    Trace& trace_;
    bool enabled_ = false;
    uint32_t interval_ = 1000;
};

// Prints what the session asks of a front end; sounds and the notice take no time. (The
// rules' pauses are the Wake's: the script runner prints them.)
class TraceView : public SessionView {
  public:
    explicit TraceView(Trace& trace) : trace_(trace) {}

    void DrawTile(int32_t x, int32_t y, int32_t k) override;
    void DrawPreviewTile(int32_t i, int32_t k) override;
    void FitLayout(int32_t sizeX, int32_t sizeY) override;
    void SetCounterText(Counter counter, const std::string& text) override;
    void Flush() override {}
    int32_t PlayEffect(SoundEffect effect, bool synchronous) override;
    void Beep(BeepKind kind) override;
    void ShowState(GameState state) override;
    void ShowGameOver() override;
    void Minimise() override;
    void Centre() override;

  private:
    Trace& trace_;
};

}  // namespace tumbix
