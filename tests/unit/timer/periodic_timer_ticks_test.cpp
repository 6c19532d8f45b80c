// PeriodicTimer on the real device thread: where and when ticks arrive, switching the timer off and
// on inside its own tick, restarts of the period, and silence after destruction.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "eventually.h"
#include "recording_timer_device.h"
#include "timer/periodic_timer.h"

namespace tumbix {
namespace {

using std::chrono::milliseconds;

// The tick counts a handler saw, safe to read from the test thread.
struct Ticks {
    std::mutex mutex;
    std::vector<uint32_t> counts;
    std::atomic<int> n{0};

    void Add(uint32_t count) {
        {
            std::lock_guard lock(mutex);
            counts.push_back(count);
        }
        ++n;
    }
    uint32_t First() {
        std::lock_guard lock(mutex);
        return counts.at(0);
    }
};

TEST(MMTimerTicks, ArriveOnTheDeviceThreadWithTheCountReadJustBefore) {
    PeriodicTimer timer;
    timer.SetEnabled(false);
    std::atomic<bool> onOtherThread{true};
    std::atomic<bool> countNotLater{true};
    Ticks ticks;
    const auto testThread = std::this_thread::get_id();
    timer.SetOnTimer([&](PeriodicTimer& sender, uint32_t count) {
        onOtherThread = onOtherThread && std::this_thread::get_id() != testThread;
        countNotLater = countNotLater && count <= SteadyTickCount() && &sender == &timer;
        ticks.Add(count);
    });
    timer.SetInterval(20);
    const uint32_t armed = SteadyTickCount();
    timer.SetEnabled(true);
    ASSERT_TRUE(Eventually([&] { return ticks.n >= 3; }));
    timer.SetEnabled(false);
    EXPECT_TRUE(onOtherThread);
    EXPECT_TRUE(countNotLater);
    // The first tick comes a full Interval after arming (1 ms for the rounding of the counts).
    EXPECT_GE(ticks.First() - armed + 1, 20u);
}

TEST(MMTimerTicks, ASlowHandlerIsNeverEnteredTwice) {
    PeriodicTimer timer;
    timer.SetInterval(5);
    std::atomic<bool> inside{false};
    std::atomic<bool> overlapped{false};
    std::atomic<int> n{0};
    timer.SetOnTimer([&](PeriodicTimer&, uint32_t) {
        overlapped = overlapped || inside.exchange(true);
        std::this_thread::sleep_for(milliseconds(12));
        inside = false;
        ++n;
    });
    ASSERT_TRUE(Eventually([&] { return n >= 5; }));
    timer.SetEnabled(false);
    EXPECT_FALSE(overlapped);
}

// The game's pattern: every tick switches the timer off first and, after its step, on again.
TEST(MMTimerTicks, HandlerSwitchesItselfOffAndOnAgain) {
    auto device = std::make_shared<RecordingTimerDevice>();
    PeriodicTimer timer(device);
    timer.SetEnabled(false);
    timer.SetInterval(10);
    Ticks ticks;
    timer.SetOnTimer([&](PeriodicTimer& sender, uint32_t count) {
        sender.SetEnabled(false);
        ticks.Add(count);
        if (ticks.n < 4) {
            sender.SetEnabled(true);  // the next tick comes a full Interval from here
        }
    });
    timer.SetEnabled(true);
    ASSERT_TRUE(Eventually([&] { return ticks.n >= 4; }));
    std::this_thread::sleep_for(milliseconds(60));  // room for a tick that should not come
    EXPECT_EQ(ticks.n, 4);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.TimerId(), 0u);
    std::lock_guard lock(ticks.mutex);
    for (size_t i = 1; i < ticks.counts.size(); ++i) {
        EXPECT_GE(ticks.counts[i] - ticks.counts[i - 1] + 1, 10u) << "tick " << i;
    }
    EXPECT_EQ(device->Begun(), device->Ended());
    EXPECT_EQ(device->Begun().size(), 4u);
}

TEST(MMTimerTicks, HandlerMayReplaceItself) {
    PeriodicTimer timer;
    timer.SetInterval(5);
    std::atomic<int> firstCalls{0};
    std::atomic<int> secondCalls{0};
    const std::string tag(64, 'x');  // a capture that lives on the heap
    timer.SetOnTimer([&, tag](PeriodicTimer& sender, uint32_t) {
        sender.SetOnTimer([&](PeriodicTimer&, uint32_t) { ++secondCalls; });
        firstCalls += tag.size() == 64 ? 1 : 100;  // reads its capture after being replaced
    });
    ASSERT_TRUE(Eventually([&] { return secondCalls >= 2; }));
    timer.SetEnabled(false);
    EXPECT_EQ(firstCalls, 1);
}

// Each change is made half an Interval into a period; the next tick must then come a full
// Interval after the change, not at the end of the old period.
TEST(MMTimerTicks, ChangesThatRestartThePeriod) {
    const std::vector<std::pair<std::string, std::function<void(PeriodicTimer&, Ticks&)>>> cases = {
        {"off and on",
         [](PeriodicTimer& t, Ticks&) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         }},
        {"new handler",
         [](PeriodicTimer& t, Ticks& ticks) {
             t.SetOnTimer([&ticks](PeriodicTimer&, uint32_t c) { ticks.Add(c); });
         }},
        {"new resolution", [](PeriodicTimer& t, Ticks&) { t.SetResolution(50); }},
        {"new interval", [](PeriodicTimer& t, Ticks&) { t.SetInterval(201); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Ticks ticks;
        PeriodicTimer timer;
        timer.SetInterval(200);
        timer.SetOnTimer([&ticks](PeriodicTimer&, uint32_t c) { ticks.Add(c); });
        std::this_thread::sleep_for(milliseconds(100));
        if (ticks.n != 0) {
            GTEST_SKIP() << "machine too slow to make the change within the first period";
        }
        const uint32_t changed = SteadyTickCount();
        change(timer, ticks);
        ASSERT_TRUE(Eventually([&] { return ticks.n >= 1; }));
        timer.SetEnabled(false);
        EXPECT_GE(ticks.First() - changed + 1, 200u);
    }
}

TEST(MMTimerTicks, NoTickAfterDestruction) {
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> n{0};
        {
            auto timer = std::make_unique<PeriodicTimer>();
            timer->SetInterval(1);
            timer->SetOnTimer([&n](PeriodicTimer& sender, uint32_t) {
                // Touches the component, so that a tick after destruction is a use after free.
                if (sender.Interval() == 1) {
                    ++n;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            });
            ASSERT_TRUE(Eventually([&] { return n >= 2; }));
        }
        const int atDestruction = n;
        std::this_thread::sleep_for(milliseconds(5));
        ASSERT_EQ(n, atDestruction) << "round " << round;
    }
}

// Descendants may replace DoTimer; the handler is then theirs to call or not.
class CountingTimer : public PeriodicTimer {
  public:
    ~CountingTimer() override { SetEnabled(false); }
    std::atomic<int> calls{0};

  protected:
    void DoTimer() override { ++calls; }
};

TEST(MMTimerTicks, DescendantReplacesDoTimer) {
    CountingTimer timer;
    std::atomic<int> handlerCalls{0};
    timer.SetInterval(5);
    timer.SetOnTimer([&](PeriodicTimer&, uint32_t) { ++handlerCalls; });
    ASSERT_TRUE(Eventually([&] { return timer.calls >= 2; }));
    timer.SetEnabled(false);
    EXPECT_EQ(handlerCalls, 0);
}

}  // namespace
}  // namespace tumbix
