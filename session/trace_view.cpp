// Trace lines for the effects the game asks of the simulated window, timer and sound.
#include "session/trace_view.h"

#include <stdexcept>

#include "core/counters.h"
#include "core/layout.h"

namespace tumbix {

// Writes a line only when the state changes, so enabling an enabled timer adds nothing to the
// trace.
void TraceTimer::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        trace_.Line("timer", enabled ? "on" : "off");
    }
}

// The range check comes first: an out-of-range value throws before interval_ or the trace changes,
// so the timer keeps its old interval.
void TraceTimer::SetInterval(uint32_t milliseconds) {
    if (milliseconds < kTimerMinPeriod || milliseconds > kTimerMaxPeriod) {
        throw std::out_of_range("interval outside the timer device's range");
    }
    // An unchanged interval writes nothing; since interval_ starts at 1000, a first
    // SetInterval(1000) leaves no "interval" line.
    if (milliseconds != interval_) {
        interval_ = milliseconds;
        trace_.Line("interval", milliseconds);
    }
}

void TraceView::DrawTile(int32_t x, int32_t y, int32_t k) {
    trace_.Line("draw", x, y, k);
}

void TraceView::DrawPreviewTile(int32_t i, int32_t k) {
    trace_.Line("preview", i, k);
}

// Traces the client size that LayoutFor computes from the cell counts, not the counts themselves.
void TraceView::FitLayout(int32_t sizeX, int32_t sizeY) {
    const WindowLayout layout = LayoutFor(sizeX, sizeY);
    trace_.Line("layout", layout.clientWidth, layout.clientHeight);
}

void TraceView::SetCounterText(Counter counter, const std::string& text) {
    trace_.Line("counter", CounterName(counter), text);
}

// Returning 0 means the session waits no time after a synchronous sound; the line still tells sync
// from async.
int32_t TraceView::PlayEffect(SoundEffect effect, bool synchronous) {
    trace_.Line("sound", EffectNumber(effect), synchronous ? "sync" : "async");
    return 0;
}

void TraceView::Beep(BeepKind kind) {
    trace_.Line("beep", kind == BeepKind::Warning ? "warning" : "information");
}

void TraceView::ShowState(GameState state) {
    trace_.Line("title", StateName(state));
}

void TraceView::ShowGameOver() {
    trace_.Line("gameover");
}

void TraceView::Minimise() {
    trace_.Line("minimise");
}

void TraceView::Centre() {
    trace_.Line("centre");
}

}  // namespace tumbix
