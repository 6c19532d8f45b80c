// Runs work once the main window's first frame is on the screen.
#pragma once

#include <functional>

class QWidget;

namespace tumbix {

// Calls `then` once, after the first exposure of window's top-level window has been painted
// and flushed to the window system.
void AfterFirstFrame(QWidget& window, std::function<void()> then);

// With TUMBIX_REPORT_FIRST_PAINT set in the environment, prints one line
// "first_paint_realtime_ns=N" (CLOCK_REALTIME) on standard output; the start-up benchmark
// reads it to time exec to the first painted window. Otherwise does nothing.
void ReportFirstPaint();

}  // namespace tumbix
