// Prints how evenly PeriodicTimer ticks at 10 ms and 1 ms, next to the machine's own limit (a
// bare thread sleeping to absolute deadlines, run at the same time), a sleep_for loop and a
// precise QTimer: period error, drift over the run and the CPU each spends.
#include <sys/prctl.h>
#include <time.h>

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "jitter_stats.h"
#include "timer/periodic_timer.h"

using namespace tumbix;

namespace {

// Times the run and the process CPU around `body`, which fills run.ticks.
template <class Body>
TimerRun Timed(const char* name, int intervalMs, int ticks, Body body) {
    TimerRun run;
    run.name = name;
    run.intervalMs = intervalMs;
    run.ticks.resize(static_cast<size_t>(ticks));
    const double cpu0 = ProcessCpuSeconds();
    run.start = BenchClock::now();
    body(run);
    run.wallSeconds = std::chrono::duration<double>(BenchClock::now() - run.start).count();
    run.cpuSeconds = ProcessCpuSeconds() - cpu0;
    return run;
}

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The limit any timer on this machine can reach: a thread of its own that sleeps to absolute
// deadlines on the monotonic clock with the finest timer slack (as the timer device's thread
// has while the game runs), and does nothing else. Fills run from the calling thread.
void AbsoluteDeadlines(TimerRun& run) {
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    const double cpu0 = ThreadCpuSeconds();
    const long periodNs = run.intervalMs * 1000000L;
    timespec due{};
    clock_gettime(CLOCK_MONOTONIC, &due);
    const auto sleepUntilNext = [&](long ns) {
        due.tv_nsec += ns;
        while (due.tv_nsec >= 1000000000L) {
            due.tv_nsec -= 1000000000L;
            ++due.tv_sec;
        }
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) != 0) {
        }
    };
    // Half a period out of step with the timer that runs beside it, so that the two do not
    // wake at the same instant and wait for each other.
    sleepUntilNext(periodNs / 2);
    // The grid the figures measure against (the steady clock is the monotonic clock).
    run.start = BenchClock::time_point(std::chrono::seconds(due.tv_sec) +
                                       std::chrono::nanoseconds(due.tv_nsec));
    for (auto& t : run.ticks) {
        sleepUntilNext(periodNs);
        t = BenchClock::now();
    }
    run.wallSeconds = std::chrono::duration<double>(BenchClock::now() - run.start).count();
    run.cpuSeconds = ThreadCpuSeconds() - cpu0;
}

// PeriodicTimer, and beside it, over the same seconds, the absolute-deadline loop: both wake
// under the same load, so the one is a fair measure of the other. The loop's thread CPU is
// not counted as the timer's.
std::vector<TimerRun> RunMMTimerBesideLimit(int intervalMs, int ticks) {
    PeriodicTimer timer;
    timer.SetEnabled(false);
    timer.SetInterval(static_cast<uint32_t>(intervalMs));
    std::atomic<int> count{0};
    std::vector<BenchClock::time_point>* out = nullptr;
    timer.SetOnTimer([&](PeriodicTimer&, uint32_t) {
        const int i = count.load(std::memory_order_relaxed);
        if (i >= ticks) {
            return;
        }
        (*out)[static_cast<size_t>(i)] = BenchClock::now();
        count.store(i + 1, std::memory_order_release);
        if (i + 1 == ticks) {
            count.notify_all();
        }
    });
    TimerRun limit;
    limit.name = "abs_deadline";
    limit.intervalMs = intervalMs;
    limit.ticks.resize(static_cast<size_t>(ticks));
    TimerRun run = Timed("mmtimer", intervalMs, ticks, [&](TimerRun& run) {
        out = &run.ticks;
        std::thread loop([&] { AbsoluteDeadlines(limit); });
        timer.SetEnabled(true);
        for (int seen = count.load(); seen < ticks; seen = count.load()) {
            count.wait(seen);
        }
        timer.SetEnabled(false);
        loop.join();
    });
    run.cpuSeconds -= limit.cpuSeconds;
    return {run, limit};
}

TimerRun RunSleepLoop(int intervalMs, int ticks) {
    return Timed("sleep_loop", intervalMs, ticks, [&](TimerRun& run) {
        for (auto& t : run.ticks) {
            std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
            t = BenchClock::now();
        }
    });
}

TimerRun RunQTimer(int intervalMs, int ticks) {
    return Timed("qtimer_precise", intervalMs, ticks, [&](TimerRun& run) {
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(intervalMs);
        size_t i = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            run.ticks[i++] = BenchClock::now();
            if (i == run.ticks.size()) {
                timer.stop();
                QCoreApplication::quit();
            }
        });
        timer.start();
        QCoreApplication::exec();
    });
}

int TicksFromArgs(int argc, char** argv) {
    if (argc < 2) {
        return 2000;
    }
    char* end = nullptr;
    const long n = std::strtol(argv[1], &end, 10);
    if (*end != '\0' || n < 2 || n > 1'000'000) {
        std::fprintf(stderr, "usage: timer_jitter [ticks, 2 to 1000000; default 2000]\n");
        std::exit(2);
    }
    return static_cast<int>(n);
}

}  // namespace

int main(int argc, char** argv) {
    const int ticks = TicksFromArgs(argc, argv);
    QCoreApplication app(argc, argv);
    std::printf("%u cores; each timer runs %d ticks\n", std::thread::hardware_concurrency(), ticks);
    std::vector<std::string> summary;
    for (int intervalMs : {10, 1}) {
        const auto report = [&](const TimerRun& run, double loadBefore) {
            const JitterFigures f = Measure(run);
            std::printf(
                "%-15s %2d ms: %.1f s wall, %.3f s CPU, %d periods off by more than "
                "200 us, load average %.2f before and %.2f after\n",
                run.name.c_str(), intervalMs, run.wallSeconds, run.cpuSeconds, f.over200Us,
                loadBefore, LoadAverage());
            std::fflush(stdout);
            summary.push_back(SummaryLine(run, f));
        };
        double loadBefore = LoadAverage();
        for (const TimerRun& run : RunMMTimerBesideLimit(intervalMs, ticks)) {
            report(run, loadBefore);
        }
        for (auto* runner : {&RunSleepLoop, &RunQTimer}) {
            loadBefore = LoadAverage();
            report(runner(intervalMs, ticks), loadBefore);
        }
    }
    for (const std::string& line : summary) {
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
