// A timer device for tests: runs events on the real device thread, records the period requests
// and events made, and can be told to refuse new events or to report another period range.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "timer/timer_device.h"

namespace tumbix {

// Forwards every call except GetPeriodRange to a device from MakeTimerDevice, so events run on
// that device's thread; records may be made from that thread (a handler switching its timer) as
// well as from the test thread, so all four lists share one mutex.
class RecordingTimerDevice : public TimerDevice {
  public:
    explicit RecordingTimerDevice(PeriodRange caps = {1, 1'000'000}) : caps_(caps) {}

    // Reports caps_ without asking the real device, so the range a timer sees can differ from what
    // the real device accepts.
    bool GetPeriodRange(PeriodRange& caps) override {
        caps = caps_;
        return true;
    }
    bool RequestPeriod(uint32_t period) override {
        // Recorded before forwarding, so a request the real device refuses is still listed.
        Record(begun_, period);
        return real_->RequestPeriod(period);
    }
    bool ReleasePeriod(uint32_t period) override {
        Record(ended_, period);
        return real_->ReleasePeriod(period);
    }
    uint32_t StartEvent(uint32_t delay, uint32_t resolution, TimerCallback callback,
                        void* user) override {
        // A refused event returns 0 without reaching the real device or being recorded in
        // created_.
        if (failSetEvent) {
            return 0;
        }
        const uint32_t id = real_->StartEvent(delay, resolution, callback, user);
        // The id is recorded even when the real device returns 0.
        Record(created_, id);
        return id;
    }
    bool StopEvent(uint32_t id) override {
        Record(killed_, id);
        return real_->StopEvent(id);
    }

    // Each getter returns a copy taken under the lock, so tests can compare lists while ticks may
    // still be recording.
    std::vector<uint32_t> Begun() const { return Copy(begun_); }
    std::vector<uint32_t> Ended() const { return Copy(ended_); }
    std::vector<uint32_t> Created() const { return Copy(created_); }
    std::vector<uint32_t> Killed() const { return Copy(killed_); }

    std::atomic<bool> failSetEvent{false};

  private:
    void Record(std::vector<uint32_t>& list, uint32_t value) {
        std::lock_guard lock(mutex_);
        list.push_back(value);
    }
    std::vector<uint32_t> Copy(const std::vector<uint32_t>& list) const {
        std::lock_guard lock(mutex_);
        return list;
    }

    PeriodRange caps_;
    std::shared_ptr<TimerDevice> real_ = MakeTimerDevice();
    // Mutable so the const Copy can lock it.
    mutable std::mutex mutex_;
    std::vector<uint32_t> begun_, ended_, created_, killed_;
};

}  // namespace tumbix
