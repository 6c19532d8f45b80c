// Repeating held keys at the game's pace.
#include "app/input/key_repeater.h"

#include <algorithm>

namespace tumbix {

KeyRepeater::KeyRepeater(std::function<bool(int32_t)> repeat, QObject* parent)
    : QObject(parent), repeat_(std::move(repeat)) {
    // Single shot: each firing restarts the timer with the interval, so the first wait is the
    // delay and every later one the interval.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &KeyRepeater::Fire);
}

void KeyRepeater::SetPace(int delayMs, int intervalMs) {
    delayMs_ = delayMs;
    intervalMs_ = intervalMs;
}

void KeyRepeater::Pressed(int32_t vk) {
    // A key pressed again moves to the end of held_ rather than being listed twice, and the delay
    // starts anew.
    held_.erase(std::remove(held_.begin(), held_.end(), vk), held_.end());
    held_.push_back(vk);
    timer_.start(delayMs_);
}

void KeyRepeater::Released(int32_t vk) {
    // Only letting go of the latest key restarts the delay for the key now last; letting go of an
    // older key leaves the running timer alone.
    const bool latest = !held_.empty() && held_.back() == vk;
    held_.erase(std::remove(held_.begin(), held_.end(), vk), held_.end());
    if (held_.empty()) {
        timer_.stop();
    } else if (latest) {
        timer_.start(delayMs_);
    }
}

void KeyRepeater::ReleaseAll() {
    held_.clear();
    timer_.stop();
}

void KeyRepeater::Fire() {
    if (held_.empty()) {
        return;
    }
    if (!repeat_(held_.back())) {
        ReleaseAll();
        return;
    }
    // held_ is checked again because the callback could have let keys go through this object.
    if (!held_.empty()) {
        timer_.start(intervalMs_);
    }
}

}  // namespace tumbix
