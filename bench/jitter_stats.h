// Figures of one timer run: period error percentiles, drift and CPU share.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tumbix {

using BenchClock = std::chrono::steady_clock;

struct TimerRun {
    std::string name;
    int intervalMs = 0;
    BenchClock::time_point start;  // when the timer was started
    std::vector<BenchClock::time_point> ticks;
    double cpuSeconds = 0;  // process CPU time spent during the run
    double wallSeconds = 0;
};

struct JitterFigures {
    long p50Us = 0;
    long p99Us = 0;
    long maxUs = 0;
    long driftUs = 0;  // last tick against start + ticks * interval; positive is late
    double cpuPct = 0;
    int over200Us = 0;  // periods more than 200 us off
};

// CPU time the whole process has used, in seconds.
double ProcessCpuSeconds();

JitterFigures Measure(const TimerRun& run);

// The machine's load average over the last minute, as a reading for the figures.
double LoadAverage();

// The summary line: "timer_jitter NAME interval_ms=I ticks=N p50_us=... cpu_pct=E".
std::string SummaryLine(const TimerRun& run, const JitterFigures& f);

}  // namespace tumbix
