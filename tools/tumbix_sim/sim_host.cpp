// Trace lines for the effects the game asks of the simulated window, timer and sound.
#include "tools/tumbix_sim/sim_host.h"

#include <stdexcept>

#include "core/counters.h"
#include "core/layout.h"

namespace tumbix::sim {

// A trace line is written only on a change, so switching the timer on twice prints one "timer on".
void SimTimer::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        trace_.Line("timer", enabled ? "on" : "off");
    }
}

// An out-of-range value throws before anything changes. Every accepted write sets the resolution
// to the interval, even when the interval stays the same, which matches
// PeriodicTimer::SetInterval, but only a changed interval is traced.
void SimTimer::SetInterval(uint32_t milliseconds) {
    if (!InRange(milliseconds)) {
        throw std::out_of_range("interval outside the timer device's range");
    }
    resolution_ = milliseconds;
    if (milliseconds != interval_) {
        interval_ = milliseconds;
        trace_.Line("interval", milliseconds);
    }
}

void SimHost::DrawTile(int32_t x, int32_t y, int32_t k) {
    trace_.Line("draw", x, y, k);
}

void SimHost::DrawPreviewTile(int32_t i, int32_t k) {
    trace_.Line("preview", i, k);
}

// Traces the client size that LayoutFor computes for the well, not the well size itself.
void SimHost::FitLayout(int32_t sizeX, int32_t sizeY) {
    const WindowLayout layout = LayoutFor(sizeX, sizeY);
    trace_.Line("layout", layout.clientWidth, layout.clientHeight);
}

void SimHost::SetCounterText(Counter counter, const std::string& text) {
    trace_.Line("counter", CounterName(counter), text);
}

void SimHost::Pause(int32_t ms) {
    trace_.Line("sleep", ms);
}

// The effect is printed by its number, followed by whether the game waits for it.
void SimHost::PlayEffect(SoundEffect effect, bool synchronous) {
    trace_.Line("sound", EffectNumber(effect), synchronous ? "sync" : "async");
}

// Any kind other than Warning is printed as information.
void SimHost::Beep(BeepKind kind) {
    trace_.Line("beep", kind == BeepKind::Warning ? "warning" : "information");
}

void SimHost::ShowState(GameState state) {
    trace_.Line("title", StateName(state));
}

void SimHost::ShowGameOver() {
    trace_.Line("gameover");
}

void SimHost::Minimise() {
    trace_.Line("minimise");
}

void SimHost::Centre() {
    trace_.Line("centre");
}

}  // namespace tumbix::sim
