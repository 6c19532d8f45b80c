// A thread that ends the process when the window thread stops making progress.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace tumbix::stress {

class Watchdog {
  public:
    // describe(note) turns the last note given with Progress into words for the failure
    // message; it runs on the watchdog's thread.
    using Describe = std::string (*)(int note);

    Watchdog(std::chrono::seconds limit, Describe describe);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Called by the watched thread whenever it gets something done; note says what it
    // is about to do.
    void Progress(int note) {
        note_.store(note, std::memory_order_relaxed);
        progress_.fetch_add(1, std::memory_order_relaxed);
    }

  private:
    void Watch();

    const std::chrono::seconds limit_;
    const Describe describe_;
    std::atomic<uint64_t> progress_{0};
    std::atomic<int> note_{-1};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tumbix::stress
