// A recorded game played back: where it stands in its record, its pace and speed, its pause,
// and the player's own options that wait meanwhile. The session hands what it takes to the
// game; this class decides what comes next and when.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/settings_record.h"
#include "records/game_event.h"
#include "records/record_reader.h"

namespace tumbix {

// The longest a replay waits for its next event, however long the player paused.
inline constexpr int64_t kMaxReplayGapMs = 60'000;

class Replay {
  public:
    // A setup line of the record (an option, the size, the clock), carried out by the session.
    using Setup = std::function<void(const ScriptCommand&)>;

    // Starts at the record's first line at startMs, speed (1 or more) times its pace; the
    // game has made landingCount landings before it. players: the options that come back
    // after it.
    Replay(ReplayScript script, int speed, int64_t startMs, uint64_t landingCount,
           const SettingsRecord& players, int32_t playersJoyRepeat);

    // --- The cursor ---

    // Hands the setup lines up to the next event to setup, then takes that event (one tick
    // of a `tick COUNT` at a time); nothing at the record's end.
    std::optional<GameEvent> TakeEvent(const Setup& setup);
    // Hands the setup lines up to the next event to setup, and stops before it.
    void TakeSetup(const Setup& setup);
    // Back to the record's first line; the landings count from landingCount again.
    void Rewind(uint64_t landingCount);
    // Every event of the record has been taken.
    bool AtEnd() const { return ticksLeft_ == 0 && index_ >= script_.steps.size(); }
    // How much of the record has been taken, from 0 to 1 (by its lines).
    double Taken() const {
        return script_.steps.empty() ? 1.0 : static_cast<double>(index_) / script_.steps.size();
    }
    // The landings since the replay began, of the game's landingCount.
    int64_t Landing(uint64_t landingCount) const {
        return static_cast<int64_t>(landingCount - landingsAtStart_);
    }

    // --- The pace ---

    // An event was handed to the game at atMs.
    void Delivered(int64_t atMs) { lastEventAt_ = atMs; }
    // Notes how long after the last event the next one comes: a run of ticks at Timer1's
    // period, another event at its recorded delay.
    void NoteNextDelay(uint32_t timerIntervalMs);
    // Names the time of the next event: its delay runs from the last event, so a step that
    // waited in between used up part of it.
    void Schedule(int64_t nowMs);
    bool Scheduled() const { return nextAt_.has_value(); }
    void Unschedule() { nextAt_.reset(); }
    // The next event is due at nowMs.
    bool Due(int64_t nowMs) const { return !over_ && nextAt_ && nowMs >= *nextAt_; }
    // How long from nowMs until the next event, if one is scheduled.
    std::optional<int64_t> WaitMs(int64_t nowMs) const;
    // Plays on at speed (1 or more) times the record's pace from nowMs.
    void SetSpeed(int speed, int64_t nowMs);
    int Speed() const { return speed_; }

    // --- The pause ---

    bool Paused() const { return paused_; }
    // Holds still; stepLeftMs: what was left of a waiting step's pause or sound.
    void Hold(std::optional<int64_t> stepLeftMs);
    // Goes on from nowMs. Between steps the next event comes its own delay after now, as if
    // the last one had just come; returns what is left of a step that waits (inStep).
    std::optional<int64_t> Release(int64_t nowMs, bool inStep);
    // A step taken while paused leaves no wait of the step behind.
    void ForgetStepLeft() { stepLeftMs_.reset(); }

    // --- The end ---

    // The replay came to its end or was stopped; its final position is still shown.
    void End();
    // Lets the pause go without going on: the step it took was the record's last.
    void Unpause() { paused_ = false; }
    bool Over() const { return over_; }

    // --- What the replayed game reads and what waits for its end ---

    // The clock the record's `clock` lines set, for every reseed of the replayed game.
    uint32_t Clock() const { return clock_; }
    void SetClock(uint32_t dayMs) { clock_ = dayMs; }
    // A replayed event is being handed to the game (its step may end within).
    bool delivering = false;
    const SettingsRecord& PlayersSettings() const { return playersSettings_; }
    int32_t PlayersJoyRepeat() const { return playersJoyRepeat_; }

  private:
    ReplayScript script_;
    size_t index_ = 0;
    int32_t ticksLeft_ = 0;  // of the current `tick COUNT`, after its first
    int speed_ = 1;
    int64_t lastEventAt_ = 0;  // steady ms of the last event delivered
    int64_t dueAfterMs_ = 0;   // the next event's delay after it
    std::optional<int64_t> nextAt_;
    bool over_ = false;
    bool paused_ = false;
    std::optional<int64_t> stepLeftMs_;  // of a waiting step, while paused
    uint64_t landingsAtStart_ = 0;
    uint32_t clock_ = 0;
    SettingsRecord playersSettings_;
    int32_t playersJoyRepeat_ = 0;
};

}  // namespace tumbix
