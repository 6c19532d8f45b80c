// Figures of one timer run: period error percentiles, drift and CPU share.
#include "jitter_stats.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tumbix {

// Adds seconds and nanoseconds into one figure of CPU time.
double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Stays -1 when /proc/loadavg cannot be opened or its first number, the one-minute average, cannot
// be read.
double LoadAverage() {
    double load = -1;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) {
            load = -1;
        }
        std::fclose(f);
    }
    return load;
}

namespace {

long Micros(BenchClock::duration d) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
}

// Takes the nearest rank by rounding p·(n−1): with 100 errors, 0.99 gives 98.51, so index 98. An
// empty list gives 0.
long Percentile(const std::vector<long>& sorted, double p) {
    if (sorted.empty()) {
        return 0;
    }
    const auto index = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

JitterFigures Measure(const TimerRun& run) {
    JitterFigures f;
    const auto period = std::chrono::milliseconds(run.intervalMs);
    std::vector<long> errors;
    auto previous = run.start;
    for (const auto& t : run.ticks) {
        // The first gap is counted from run.start. With a 16 ms interval, a tick 16.3 ms after the
        // one before gives 300 us.
        errors.push_back(std::labs(Micros(t - previous - period)));
        previous = t;
    }
    std::sort(errors.begin(), errors.end());
    // upper_bound skips errors of exactly 200 us, so only those above it are counted.
    f.over200Us =
        static_cast<int>(errors.end() - std::upper_bound(errors.begin(), errors.end(), 200L));
    f.p50Us = Percentile(errors, 0.50);
    f.p99Us = Percentile(errors, 0.99);
    f.maxUs = errors.empty() ? 0 : errors.back();
    if (!run.ticks.empty()) {
        const auto ideal = run.start + period * static_cast<long>(run.ticks.size());
        // With 10 ticks of 16 ms, the ideal last tick is at 160 ms; a last tick at 161 ms gives
        // +1000 us.
        f.driftUs = Micros(run.ticks.back() - ideal);
    }
    // A zero wall time gives 0 rather than dividing by it.
    f.cpuPct = run.wallSeconds > 0 ? 100.0 * run.cpuSeconds / run.wallSeconds : 0;
    return f;
}

std::string SummaryLine(const TimerRun& run, const JitterFigures& f) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "timer_jitter %s interval_ms=%d ticks=%zu p50_us=%ld p99_us=%ld max_us=%ld "
                  "drift_us=%ld cpu_pct=%.2f",
                  run.name.c_str(), run.intervalMs, run.ticks.size(), f.p50Us, f.p99Us, f.maxUs,
                  f.driftUs, f.cpuPct);
    return line;
}

}  // namespace tumbix
