// The real timer device: one thread that sleeps until the earliest absolute deadline on the
// steady clock and runs the due event's callback there.
#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/timer_port.h"
#include "timer/timer_device.h"

namespace tumbix {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kMinPeriod = kTimerMinPeriod;
constexpr uint32_t kMaxPeriod = kTimerMaxPeriod;
// Timer slack of the device thread while a period request is outstanding. 0 would mean "the
// thread's default" to prctl, so the finest value is 1 ns.
constexpr unsigned long kRequestedSlackNs = 1;
// How far behind the grid a late event may fall before its missed ticks are dropped.
constexpr auto kLongestCatchUp = std::chrono::seconds(1);

struct Event {
    uint32_t id;
    Clock::duration period;
    TimerCallback callback;
    void* user;
    Clock::time_point start;
    int64_t index;  // the tick that comes next: at start + index * period
    Clock::time_point due;
};

class ThreadTimerDevice final : public TimerDevice {
  public:
    ThreadTimerDevice();
    ~ThreadTimerDevice() override;

    bool GetPeriodRange(PeriodRange& caps) override;
    bool RequestPeriod(uint32_t period) override;
    bool ReleasePeriod(uint32_t period) override;
    uint32_t StartEvent(uint32_t delay, uint32_t resolution, TimerCallback callback,
                        void* user) override;
    bool StopEvent(uint32_t id) override;

  private:
    void Run();
    void ApplyPrecision();
    Event* Earliest();
    void Fire(Event& event, Clock::time_point now, std::unique_lock<std::mutex>& lock);
    static void Advance(Event& event, Clock::time_point now);
    bool OnDeviceThread() const { return std::this_thread::get_id() == threadId_; }

    std::mutex mutex_;
    std::condition_variable wake_;       // events or requests changed, or stop
    std::condition_variable tickEnded_;  // a callback has returned
    std::vector<Event> events_;
    std::vector<std::pair<uint32_t, int>> periods_;  // outstanding requests: value, count
    uint32_t lastId_ = 0;
    uint32_t running_ = 0;  // id of the event whose callback runs now
    bool precise_ = false;  // slack lowered and priority raised
    bool stop_ = false;
    std::thread thread_;
    std::thread::id threadId_;
};

ThreadTimerDevice::ThreadTimerDevice() {
    // Reserved up front so that creating and killing events from inside a tick, as the game
    // does at every step, does not allocate.
    events_.reserve(16);
    periods_.reserve(16);
    thread_ = std::thread([this] { Run(); });
    threadId_ = thread_.get_id();
}

ThreadTimerDevice::~ThreadTimerDevice() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // The last owner may let go inside a callback; a thread cannot join itself.
    if (OnDeviceThread()) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

bool ThreadTimerDevice::GetPeriodRange(PeriodRange& caps) {
    caps.min = kMinPeriod;
    caps.max = kMaxPeriod;
    return true;
}

bool ThreadTimerDevice::RequestPeriod(uint32_t period) {
    if (period < kMinPeriod || period > kMaxPeriod) {
        return false;
    }
    std::lock_guard lock(mutex_);
    auto it = std::find_if(periods_.begin(), periods_.end(),
                           [&](const auto& p) { return p.first == period; });
    if (it == periods_.end()) {
        periods_.emplace_back(period, 1);
    } else {
        ++it->second;
    }
    wake_.notify_all();
    return true;
}

bool ThreadTimerDevice::ReleasePeriod(uint32_t period) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(periods_.begin(), periods_.end(),
                           [&](const auto& p) { return p.first == period; });
    if (it == periods_.end()) {
        return false;
    }
    if (--it->second == 0) {
        periods_.erase(it);
    }
    wake_.notify_all();
    return true;
}

uint32_t ThreadTimerDevice::StartEvent(uint32_t delay, uint32_t resolution, TimerCallback callback,
                                       void* user) {
    if (delay < kMinPeriod || delay > kMaxPeriod || resolution > kMaxPeriod || !callback) {
        return 0;
    }
    std::lock_guard lock(mutex_);
    if (stop_) {
        return 0;
    }
    if (++lastId_ == 0) {  // 0 means "no event"; skip it when the counter wraps
        ++lastId_;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(delay));
    const auto start = Clock::now();
    events_.push_back(Event{lastId_, period, callback, user, start, 1, start + period});
    wake_.notify_all();
    return lastId_;
}

bool ThreadTimerDevice::StopEvent(uint32_t id) {
    std::unique_lock lock(mutex_);
    auto it =
        std::find_if(events_.begin(), events_.end(), [&](const Event& e) { return e.id == id; });
    if (it == events_.end()) {
        return false;
    }
    events_.erase(it);
    wake_.notify_all();
    if (!OnDeviceThread()) {
        tickEnded_.wait(lock, [&] { return running_ != id; });
    }
    return true;
}

void ThreadTimerDevice::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        ApplyPrecision();
        Event* next = Earliest();
        if (next == nullptr) {
            wake_.wait(lock);
            continue;
        }
        const auto due = next->due;
        const auto now = Clock::now();
        if (now < due) {
            wake_.wait_until(lock, due);
            continue;  // something may have changed while asleep: look again
        }
        Fire(*next, now, lock);
    }
}

// While a period request is outstanding the device thread sleeps with the finest timer slack,
// so its wake-ups come when they are due rather than up to the default slack later. An idle
// device does not hold it. The setting acts on the calling thread only, so the device thread
// makes it itself. (Real-time priority was tried as well: it shortened the worst delays under
// load, but the game releases and requests a period around every step, and switching the
// thread's policy that often made each tick cost about ten times the CPU.)
void ThreadTimerDevice::ApplyPrecision() {
    const bool wanted = !periods_.empty();
    if (wanted == precise_) {
        return;
    }
    // 0 puts the thread back to its default slack.
    prctl(PR_SET_TIMERSLACK, wanted ? kRequestedSlackNs : 0UL, 0UL, 0UL, 0UL);
    precise_ = wanted;
}

Event* ThreadTimerDevice::Earliest() {
    auto it = std::min_element(events_.begin(), events_.end(),
                               [](const Event& a, const Event& b) { return a.due < b.due; });
    return it == events_.end() ? nullptr : &*it;
}

void ThreadTimerDevice::Fire(Event& event, Clock::time_point now,
                             std::unique_lock<std::mutex>& lock) {
    const uint32_t id = event.id;
    const TimerCallback callback = event.callback;
    void* const user = event.user;
    Advance(event, now);  // before the call: the callback may kill or add events
    running_ = id;
    lock.unlock();
    callback(id, user);
    lock.lock();
    running_ = 0;
    tickEnded_.notify_all();
}

// Deadlines stay on the grid start + k * period, so late ticks never shift later ones: ticks
// held up by a slow handler or a busy machine follow late, one after another, and the grid is
// caught up. Only after a stall of more than a second (a suspended machine) are the missed ticks
// dropped, rather than fired in a burst.
void ThreadTimerDevice::Advance(Event& event, Clock::time_point now) {
    ++event.index;
    if (now - (event.start + event.index * event.period) > kLongestCatchUp) {
        event.index = (now - event.start) / event.period + 1;
    }
    event.due = event.start + event.index * event.period;
}

}  // namespace

std::shared_ptr<TimerDevice> MakeTimerDevice() {
    return std::make_shared<ThreadTimerDevice>();
}

std::shared_ptr<TimerDevice> SystemTimerDevice() {
    static const std::shared_ptr<TimerDevice> device = MakeTimerDevice();
    return device;
}

}  // namespace tumbix
