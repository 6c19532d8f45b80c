// The watchdog: samples the progress count once a second; a hang aborts, which fails the test.
#include "tests/stress/watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace tumbix::stress {

// thread_ is declared last, so it starts only after the limit, the callback and the atomics are
// initialised.
Watchdog::Watchdog(std::chrono::seconds limit, Describe describe)
    : limit_(limit), describe_(describe), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        // The flag is set under the mutex so the waiting predicate cannot miss it between its
        // check and its sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Watchdog::Watch() {
    using Clock = std::chrono::steady_clock;
    uint64_t seen = progress_.load();
    Clock::time_point lastChange = Clock::now();
    std::unique_lock lock(mutex_);
    // A timeout returns false, so the loop samples about once a second; it leaves only when
    // stopping_ becomes true.
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
        const uint64_t now = progress_.load();
        if (now != seen) {
            seen = now;
            lastChange = Clock::now();
        } else if (Clock::now() - lastChange >= limit_) {
            std::fprintf(stderr,
                         "FAIL: watchdog: no progress on the window thread for %lld s; %s\n",
                         static_cast<long long>(limit_.count()), describe_(note_.load()).c_str());
            std::fflush(stderr);
            std::abort();
        }
    }
}

}  // namespace tumbix::stress
