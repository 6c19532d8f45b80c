// A host that draws nowhere and never waits, and a timer that only keeps its values: the game's
// own work, without the pauses, sounds and painting of the window (tests and benchmarks).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/game_host.h"
#include "core/timer_port.h"

namespace tumbix {

class QuietHost : public GameHost {
  public:
    void DrawTile(int32_t, int32_t, int32_t) override { ++draws; }
    void DrawPreviewTile(int32_t, int32_t) override {}
    void FitLayout(int32_t, int32_t) override {}
    void SetCounterText(Counter, const std::string&) override {}
    void Pause(int32_t) override {}
    void PlayEffect(SoundEffect, bool) override {}
    void Beep(BeepKind) override {}
    void ShowState(GameState) override {}
    void ShowGameOver() override { ++gameOvers; }
    void Minimise() override {}
    void Centre() override {}
    uint32_t ClockMs() override { return clock; }

    uint32_t clock = 12345;  // what every reseed reads
    int64_t draws = 0;       // keeps the drawing calls from being optimised away
    int gameOvers = 0;
};

class PlainTimer : public TimerPort {
  public:
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    uint32_t Interval() const override { return interval; }
    // Refuses what the timer device would refuse.
    void SetInterval(uint32_t value) override {
        if (value < kTimerMinPeriod || value > MaxPeriod()) {
            throw std::out_of_range("interval outside the timer device's range");
        }
        interval = value;
    }
    uint32_t MaxPeriod() const override { return kTimerMaxPeriod; }

    bool enabled = false;
    uint32_t interval = 500;
};

}  // namespace tumbix
