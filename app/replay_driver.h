// Plays a game record back into the window at the pace it was played (or faster): setup lines
// at once, each event after its recorded delay, and nothing while the game's step waits.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "records/record_reader.h"

namespace tumbix {

class ReplayDriver : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<void(const ReplayStep&)> applySetup;  // a setup line
        std::function<void(const GameEvent&)> deliver;      // an event, as the window's own
        std::function<bool()> stepWaits;                    // the game's step is waiting
        std::function<int()> tickInterval;                  // Timer1's period now, in ms
        std::function<void(bool complete)> finished;        // the replay is over
    };

    explicit ReplayDriver(Hooks hooks, QObject* parent = nullptr);

    // Plays script at speed times its pace (1, 2 or 4).
    void Start(ReplayScript script, int speed);
    // Ends the replay where it is (the player's Stop); finished(false) follows.
    void Stop();
    bool Running() const { return running_; }
    // The window's step has ended: the replay may go on.
    void StepEnded();

  private:
    void Next();
    void Schedule(int64_t delayMs);
    void Finish(bool complete);

    Hooks hooks_;
    ReplayScript script_;
    size_t index_ = 0;
    int32_t ticksLeft_ = 0;  // of the current `tick COUNT`, after its first
    int speed_ = 1;
    bool running_ = false;
    int64_t dueAfterMs_ = 0;  // the next event's delay after the last one delivered
    QElapsedTimer sinceLast_;
    QTimer timer_;
};

}  // namespace tumbix
