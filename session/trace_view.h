// The simulator's surroundings: every effect the session asks for becomes one trace line.
#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/timer_port.h"
#include "session/session_view.h"

namespace tumbix {

// Where trace lines go; muted while setup commands and the silent start-up steps run. Lines are
// put together as text and handed to the writer whole, so that a replay that is only checked
// (and the page's module, which checks uploads) links no stream or locale code.
class Trace {
  public:
    using Writer = std::function<void(std::string_view text)>;

    // Without a writer the trace is written nowhere.
    explicit Trace(Writer write) : write_(std::move(write)) {}
    bool muted = false;

    template <typename... Parts>
    void Line(const Parts&... parts) {
        if (muted || !write_) {
            return;
        }
        std::string line;
        bool first = true;
        ((line += first ? "" : " ", Append(line, parts), first = false), ...);
        line += '\n';
        write_(line);
    }

    // Text that is written even while muted.
    void Write(std::string_view text) {
        if (write_) {
            write_(text);
        }
    }

  private:
    template <typename Part>
    static void Append(std::string& line, const Part& part) {
        if constexpr (std::is_integral_v<Part>) {
            static_assert(!std::is_same_v<Part, char> && !std::is_same_v<Part, bool>,
                          "a trace prints numbers in decimal, not as characters or Booleans");
            char digits[24];
            const std::to_chars_result written =
                std::to_chars(std::begin(digits), std::end(digits), part);
            line.append(digits, written.ptr);
        } else {
            line += std::string_view(part);
        }
    }

    Writer write_;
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
