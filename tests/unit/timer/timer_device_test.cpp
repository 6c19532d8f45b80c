// The thread timer device: argument checks, one thread for all events, deadlines on a fixed
// grid, killing from inside a tick and from outside, and what period requests do to the thread.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/prctl.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "eventually.h"
#include "timer/timer_device.h"

namespace tumbix {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A callback that does nothing, for calls whose arguments should be refused before any tick.
void Nothing(uint32_t, void*) {}

TEST(TimerDevice, RefusesBadArguments) {
    auto device = MakeTimerDevice();
    PeriodRange caps;
    ASSERT_TRUE(device->GetPeriodRange(caps));
    EXPECT_EQ(caps.min, 1u);
    EXPECT_EQ(caps.max, 1'000'000u);
    // Delay and resolution both 0, a delay above the reported maximum, and a null callback each
    // give id 0.
    EXPECT_EQ(device->StartEvent(0, 0, &Nothing, 0), 0u);
    EXPECT_EQ(device->StartEvent(1'000'001, 1, &Nothing, 0), 0u);
    EXPECT_EQ(device->StartEvent(10, 1, nullptr, 0), 0u);
    EXPECT_FALSE(device->StopEvent(12345));
    // ReleasePeriod succeeds only for a period currently requested, and each request can be
    // released once.
    EXPECT_FALSE(device->RequestPeriod(0));
    EXPECT_FALSE(device->ReleasePeriod(5));  // never requested
    ASSERT_TRUE(device->RequestPeriod(5));
    EXPECT_FALSE(device->ReleasePeriod(6));
    EXPECT_TRUE(device->ReleasePeriod(5));
    EXPECT_FALSE(device->ReleasePeriod(5));
}

// Written by Tick on the device thread and read by the test thread; times is a plain vector, so
// the test reads it only after n shows the ticks are done.
struct Recorder {
    std::atomic<int> n{0};
    std::vector<Clock::time_point> times = std::vector<Clock::time_point>(64);
    std::atomic<std::thread::id> thread{};
    std::atomic<unsigned long> slack{0};
    std::atomic<int> policy{-1};
    TimerDevice* device = nullptr;
    std::atomic<bool> killInside{false};

    static void Tick(uint32_t id, void* user) {
        auto* r = static_cast<Recorder*>(user);
        // n is read before it is incremented and incremented last, so tick k writes times[k], and
        // n >= 20 means times[0] to times[19] are filled.
        const int i = r->n;
        if (i < 64) {
            r->times[i] = Clock::now();
        }
        r->thread = std::this_thread::get_id();
        // Both calls report on the calling thread, which is the device thread.
        r->slack = static_cast<unsigned long>(prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0));
        r->policy = sched_getscheduler(0);
        if (r->killInside) {
            r->device->StopEvent(id);
        }
        ++r->n;
    }
};

TEST(TimerDevice, TicksNeverComeBeforeTheirPlaceOnTheGrid) {
    auto device = MakeTimerDevice();
    Recorder r;
    const auto start = Clock::now();
    const uint32_t id = device->StartEvent(7, 1, &Recorder::Tick, &r);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(Eventually([&] { return r.n >= 20; }));
    device->StopEvent(id);
    for (int k = 0; k < 20; ++k) {
        // start is taken before StartEvent, so tick k must come no earlier than 7 * (k + 1) ms;
        // tick 19, for example, not before 140 ms.
        EXPECT_GE(r.times[k] - start, milliseconds(7 * (k + 1))) << "tick " << k;
    }
}

TEST(TimerDevice, AllEventsShareOneThread) {
    auto device = MakeTimerDevice();
    Recorder a, b;
    const uint32_t ia = device->StartEvent(3, 1, &Recorder::Tick, &a);
    const uint32_t ib = device->StartEvent(4, 1, &Recorder::Tick, &b);
    ASSERT_TRUE(Eventually([&] { return a.n >= 2 && b.n >= 2; }));
    device->StopEvent(ia);
    device->StopEvent(ib);
    // The events run on one thread, and it is not the test thread.
    EXPECT_NE(a.thread.load(), std::this_thread::get_id());
    EXPECT_EQ(a.thread.load(), b.thread.load());
}

TEST(TimerDevice, KillFromInsideTheTickStopsTheEvent) {
    auto device = MakeTimerDevice();
    Recorder r;
    r.device = device.get();
    r.killInside = true;
    ASSERT_NE(device->StartEvent(2, 1, &Recorder::Tick, &r), 0u);
    ASSERT_TRUE(Eventually([&] { return r.n >= 1; }));
    // Ten more 2 ms periods; any further tick would raise n above 1.
    std::this_thread::sleep_for(milliseconds(20));
    EXPECT_EQ(r.n, 1);
}

struct SlowTick {
    std::atomic<bool> inside{false};
    std::atomic<int> started{0};
    static void Tick(uint32_t, void* user) {
        auto* s = static_cast<SlowTick*>(user);
        s->inside = true;
        ++s->started;
        std::this_thread::sleep_for(milliseconds(30));
        s->inside = false;
    }
};

TEST(TimerDevice, KillFromOutsideWaitsForTheRunningTick) {
    auto device = MakeTimerDevice();
    SlowTick s;
    const uint32_t id = device->StartEvent(1, 1, &SlowTick::Tick, &s);
    ASSERT_TRUE(Eventually([&] { return s.inside.load(); }));
    // StopEvent is called while the tick sleeps its 30 ms; it must return only after that tick
    // ends, and no new tick may start afterwards.
    ASSERT_TRUE(device->StopEvent(id));
    EXPECT_FALSE(s.inside);
    const int started = s.started;
    std::this_thread::sleep_for(milliseconds(10));
    EXPECT_EQ(s.started, started);
}

// A precise thread has the finest timer slack and keeps the normal scheduling policy.
bool Precise(const Recorder& r) {
    // Slack 1 is the finest timer slack a thread can have.
    return r.policy == SCHED_OTHER && r.slack == 1;
}

TEST(TimerDevice, PeriodRequestsMakeTheThreadPreciseUntilReleased) {
    const auto defaultSlack = static_cast<unsigned long>(prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0));
    // The default must be above 1 so that a precise thread can be told apart from a default one.
    ASSERT_GT(defaultSlack, 1u);
    auto device = MakeTimerDevice();  // its thread starts with this thread's slack
    Recorder r;
    const uint32_t id = device->StartEvent(2, 1, &Recorder::Tick, &r);
    ASSERT_TRUE(Eventually([&] { return r.n >= 1; }));
    EXPECT_EQ(r.slack, defaultSlack);
    EXPECT_EQ(r.policy, SCHED_OTHER);

    ASSERT_TRUE(device->RequestPeriod(1));
    ASSERT_TRUE(device->RequestPeriod(3));
    int seen = r.n;
    // Two more ticks are awaited because the first may have started before the change.
    ASSERT_TRUE(Eventually([&] { return r.n >= seen + 2; }));
    EXPECT_TRUE(Precise(r)) << r.slack << " " << r.policy;

    device->ReleasePeriod(1);  // one request still outstanding
    seen = r.n;
    ASSERT_TRUE(Eventually([&] { return r.n >= seen + 2; }));
    EXPECT_TRUE(Precise(r)) << r.slack << " " << r.policy;

    // With the last request released, the thread returns to the slack it started with.
    device->ReleasePeriod(3);
    seen = r.n;
    ASSERT_TRUE(Eventually([&] { return r.n >= seen + 2; }));
    EXPECT_EQ(r.slack, defaultSlack);
    EXPECT_EQ(r.policy, SCHED_OTHER);
    device->StopEvent(id);
}

}  // namespace
}  // namespace tumbix
