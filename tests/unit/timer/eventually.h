// Waiting in tests without timing bounds: poll a condition until it holds or a long time passes.
#pragma once

#include <chrono>
#include <thread>

namespace tumbix {

// True as soon as pred holds; false only after `timeout`, far beyond any normal delay.
template <class Pred>
bool Eventually(Pred pred, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tumbix
