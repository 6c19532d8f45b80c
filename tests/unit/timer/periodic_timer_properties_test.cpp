// PeriodicTimer's writer rules, its four refusals and the balance of its period requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "recording_timer_device.h"
#include "timer/exceptions.h"
#include "timer/periodic_timer.h"

namespace tumbix {
namespace {

// Does nothing. Any non-null handler counts as set.
const TickHandler kIdle = [](PeriodicTimer&, uint32_t) {};

// Takes its argument by value, so the caller's vector is left unsorted.
std::vector<uint32_t> Sorted(std::vector<uint32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Every period request made was released, with the same value.
void ExpectBalanced(const RecordingTimerDevice& device) {
    // Sorting compares the two lists as multisets: release order may differ, but each value must
    // appear the same number of times in both.
    EXPECT_EQ(Sorted(device.Begun()), Sorted(device.Ended()));
}

// What a writer raised: the failure and its three numbers.
struct Raised {
    TimerFailure failure;
    uint32_t value;
    uint32_t least;
    uint32_t most;
    bool operator==(const Raised&) const = default;
};

// Lets gtest print a Raised in failure messages as the failure number, the value and least..most.
std::ostream& operator<<(std::ostream& out, const Raised& r) {
    return out << static_cast<int>(r.failure) << ' ' << r.value << ' ' << r.least << ".." << r.most;
}

// Returns what the Error reports, or nullopt when write throws nothing. Exceptions of other types
// pass straight through.
template <class Error, class Write>
std::optional<Raised> RaisedBy(Write write) {
    try {
        write();
    } catch (const Error& e) {
        return Raised{e.Failure(), e.Value(), e.Least(), e.Most()};
    }
    return std::nullopt;
}

struct MMTimerWriters : ::testing::Test {
    // Declared before timer, so the device exists when the timer is constructed with it.
    std::shared_ptr<RecordingTimerDevice> device =
        std::make_shared<RecordingTimerDevice>(PeriodRange{5, 5000});
    PeriodicTimer timer{device};
};

// Defaults are an interval and resolution of 1000 and enabled, but with no handler, so no event is
// made and no period is requested.
TEST_F(MMTimerWriters, NewTimerIsEnabledWithDefaultsButRunsNoEvent) {
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000u);
    EXPECT_EQ(timer.Resolution(), 1000u);
    EXPECT_FALSE(timer.OnTimer());
    EXPECT_EQ(timer.TimerId(), 0u);
    EXPECT_EQ(timer.DeviceMinPeriod(), 5u);
    EXPECT_EQ(timer.DeviceMaxPeriod(), 5000u);
    EXPECT_TRUE(device->Begun().empty());
    EXPECT_TRUE(device->Created().empty());
}

// A refused value reports itself with the device's limits and leaves both interval and resolution
// as they were. Both edges, 5 and 5000, are accepted, and each SetInterval also sets the
// resolution to the same value.
TEST_F(MMTimerWriters, IntervalOutsideTheDeviceRangeIsRefusedWithBothLimits) {
    timer.SetInterval(700);  // also sets Resolution 700
    for (uint32_t bad : {0u, 4u, 5001u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(RaisedBy<Exception>([&] { timer.SetInterval(bad); }),
                  (Raised{TimerFailure::IntervalOutOfRange, bad, 5, 5000}));
        EXPECT_EQ(timer.Interval(), 700u);
        EXPECT_EQ(timer.Resolution(), 700u);
    }
    for (uint32_t edge : {5u, 5000u}) {
        timer.SetInterval(edge);
        EXPECT_EQ(timer.Interval(), edge);
        EXPECT_EQ(timer.Resolution(), edge);
    }
}

// Resolution is checked against the device range, 5..5000, first. Only a value inside that range
// is then compared with the interval, so 101 and 5000 report 5..100 as the limits. A resolution
// equal to the interval is allowed.
TEST_F(MMTimerWriters, ResolutionRangeIsCheckedBeforeTheInterval) {
    timer.SetInterval(100);
    const auto range = [](uint32_t v) {
        return Raised{TimerFailure::ResolutionOutOfRange, v, 5, 5000};
    };
    const auto above = [](uint32_t v) {
        return Raised{TimerFailure::ResolutionAboveInterval, v, 5, 100};
    };
    for (const Raised& expected : {range(4), range(5001), above(101), above(5000)}) {
        SCOPED_TRACE(expected.value);
        EXPECT_EQ(RaisedBy<Exception>([&] { timer.SetResolution(expected.value); }), expected);
        EXPECT_EQ(timer.Resolution(), 100u);
        EXPECT_EQ(timer.Interval(), 100u);
    }
    timer.SetResolution(100);
    timer.SetResolution(5);
    EXPECT_EQ(timer.Resolution(), 5u);
}

TEST(MMTimerMessages, LimitsAreTheDevicesOwnUpToItsLargestPeriod) {
    auto device = std::make_shared<RecordingTimerDevice>(PeriodRange{1, 0xFFFFFFFFu});
    PeriodicTimer timer(device);
    EXPECT_EQ(RaisedBy<Exception>([&] { timer.SetInterval(0); }),
              (Raised{TimerFailure::IntervalOutOfRange, 0, 1, 0xFFFFFFFFu}));
}

// While disabled, even with a handler set, the interval is only stored.
TEST_F(MMTimerWriters, IntervalWhileStoppedIsStoredWithoutAnEvent) {
    timer.SetEnabled(false);
    timer.SetOnTimer(kIdle);
    timer.SetInterval(40);
    EXPECT_EQ(timer.Interval(), 40u);
    EXPECT_EQ(timer.Resolution(), 40u);
    EXPECT_EQ(timer.TimerId(), 0u);
    EXPECT_TRUE(device->Created().empty());
}

// An enabled timer with a handler gets an event, which requests its resolution of 1000. Replacing
// the handler kills the old event, and clearing it stops the timer while leaving Enabled true.
TEST_F(MMTimerWriters, HandlerStartsAnEnabledTimerAndClearingItStopsTheTimer) {
    timer.SetInterval(1000);
    timer.SetOnTimer(kIdle);
    const uint32_t first = timer.TimerId();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(device->Begun(), std::vector<uint32_t>{1000});

    timer.SetOnTimer(kIdle);  // a new handler re-creates the event
    EXPECT_NE(timer.TimerId(), first);
    EXPECT_EQ(device->Killed(), std::vector<uint32_t>{first});

    timer.SetOnTimer(nullptr);
    EXPECT_EQ(timer.TimerId(), 0u);
    EXPECT_TRUE(timer.Enabled());
    ExpectBalanced(*device);
}

TEST_F(MMTimerWriters, EnablingARunningTimerChangesNothingAndToggleRestartsIt) {
    timer.SetOnTimer(kIdle);
    const uint32_t first = timer.TimerId();
    timer.SetEnabled(true);
    EXPECT_EQ(timer.TimerId(), first);
    EXPECT_EQ(device->Created().size(), 1u);

    timer.SetEnabled(false);
    EXPECT_EQ(timer.TimerId(), 0u);
    timer.SetEnabled(true);
    EXPECT_NE(timer.TimerId(), 0u);
    EXPECT_NE(timer.TimerId(), first);
    EXPECT_EQ(device->Created().size(), 2u);
}

// Writing the same interval keeps the running event but still resets the resolution to 1000.
TEST_F(MMTimerWriters, SameIntervalKeepsTheEventButSetsResolution) {
    timer.SetInterval(1000);
    timer.SetResolution(10);
    timer.SetOnTimer(kIdle);
    const uint32_t id = timer.TimerId();
    timer.SetInterval(1000);
    EXPECT_EQ(timer.TimerId(), id);
    EXPECT_EQ(timer.Resolution(), 1000u);
    // The event still holds the request it was armed with, and that is the one released.
    timer.SetEnabled(false);
    EXPECT_EQ(device->Begun(), std::vector<uint32_t>{10});
    EXPECT_EQ(device->Ended(), std::vector<uint32_t>{10});
}

// Three events were made, requesting 1000, 2000 and 20. Only the first two were released, because
// the third event is still running.
TEST_F(MMTimerWriters, NewIntervalOrResolutionRecreatesARunningEvent) {
    timer.SetOnTimer(kIdle);
    const uint32_t first = timer.TimerId();
    timer.SetInterval(2000);
    const uint32_t second = timer.TimerId();
    EXPECT_NE(second, first);
    timer.SetResolution(20);
    EXPECT_NE(timer.TimerId(), second);
    timer.SetResolution(20);  // unchanged: no new event
    EXPECT_EQ(device->Created().size(), 3u);
    EXPECT_EQ(device->Begun(), (std::vector<uint32_t>{1000, 2000, 20}));
    EXPECT_EQ(device->Ended(), (std::vector<uint32_t>{1000, 2000}));
}

// A failed event reports NoEvent with zeros and keeps both the handler and Enabled. The one
// request it made is released.
TEST_F(MMTimerWriters, FailedEventRaisesOutOfResourcesAndLeavesTheTimerStopped) {
    device->failSetEvent = true;
    const Raised noEvent{TimerFailure::NoEvent, 0, 0, 0};
    EXPECT_EQ(RaisedBy<EOutOfResources>([&] { timer.SetOnTimer(kIdle); }), noEvent);
    EXPECT_TRUE(timer.OnTimer());
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.TimerId(), 0u);
    ExpectBalanced(*device);
    EXPECT_EQ(device->Begun().size(), 1u);

    // A failed re-arm of a running event releases both requests.
    device->failSetEvent = false;
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    ASSERT_NE(timer.TimerId(), 0u);
    device->failSetEvent = true;
    EXPECT_EQ(RaisedBy<EOutOfResources>([&] { timer.SetInterval(300); }), noEvent);
    // The new interval is stored even though re-arming fails.
    EXPECT_EQ(timer.Interval(), 300u);
    EXPECT_EQ(timer.TimerId(), 0u);
    ExpectBalanced(*device);
}

// Random writer calls with the device failing now and then: the event exists exactly when the
// three conditions hold, and once stopped every period request has been released.
TEST(MMTimerBalance, AnySequenceEndsBalanced) {
    auto device = std::make_shared<RecordingTimerDevice>(PeriodRange{5, 5000});
    // A fixed seed makes the 400 steps the same on every run. Values of 1..6000 fall below, inside
    // and above the 5..5000 range, and the device fails about one call in eight.
    std::mt19937 random(1234);
    {
        PeriodicTimer timer(device);
        for (int step = 0; step < 400; ++step) {
            device->failSetEvent = random() % 8 == 0;
            const uint32_t value = 1 + random() % 6000;
            try {
                switch (random() % 5) {
                    case 0:
                        timer.SetEnabled(random() % 2 == 0);
                        break;
                    case 1:
                        timer.SetInterval(value);
                        break;
                    case 2:
                        timer.SetResolution(value);
                        break;
                    case 3:
                        timer.SetOnTimer(kIdle);
                        break;
                    default:
                        timer.SetOnTimer(nullptr);
                        break;
                }
            } catch (const Exception&) {
            }
            // The three conditions under which an event may exist.
            const bool armed = timer.Enabled() && timer.Interval() != 0 && timer.OnTimer();
            ASSERT_TRUE(timer.TimerId() == 0 || armed) << "step " << step;
            // One request is held exactly while an event runs.
            const size_t held = device->Begun().size() - device->Ended().size();
            ASSERT_EQ(held, timer.TimerId() != 0 ? 1u : 0u) << "step " << step;
            // Resolution never ends up above the interval, whatever sequence came before.
            EXPECT_LE(timer.Resolution(), timer.Interval());
        }
        // Lets the destructor stop the timer with a device that does not fail.
        device->failSetEvent = false;
    }  // the destructor stops the timer
    ExpectBalanced(*device);
    // More than 20 requests show the sequence really exercised the device, so the balance check
    // means something.
    EXPECT_GT(device->Begun().size(), 20u);
}

}  // namespace
}  // namespace tumbix
