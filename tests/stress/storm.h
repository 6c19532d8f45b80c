// The storm: random input and commands thrown at the real main window on its own thread,
// with the window's invariants checked after every step.
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/stress/counter_ledger.h"

namespace tumbix {
class MainWindow;
enum class MenuCommand;
using Command = MenuCommand;
}  // namespace tumbix

namespace tumbix::stress {

class VirtualJoystick;
class Watchdog;

enum class Move {
    Key,
    Joystick,
    Start,
    Stop,
    Pause,
    Activate,
    Deactivate,
    Settings,
    Repaint,
    Speed,
    Options,
    Restore,
    CloseBox,
    Count
};
const char* MoveName(Move move);

struct StormFigures {
    std::array<int64_t, static_cast<size_t>(Move::Count)> moves{};
    int64_t steps = 0;
    int64_t checks = 0;
    int64_t gameOvers = 0;
    int64_t resets = 0;
    int64_t maxRensa = 0;
    int64_t maxScore = 0;
    int64_t playingChecks = 0;
    int64_t joystickRepeatChanges = 0;  // evidence that joystick messages reached the game
};

class Storm : public QObject {
  public:
    // Every step tells the watchdog the move it began, as a number for MoveName.
    Storm(MainWindow& window, VirtualJoystick& joystick, Watchdog& watchdog, uint32_t seed);

    // Runs the storm for the given time, then stops the game and checks once more. Returns
    // the faults seen; the storm ends at the first one.
    std::vector<std::string> Run(std::chrono::milliseconds duration);

    const StormFigures& Figures() const { return figures_; }
    const CounterLedger& Ledger() const { return ledger_; }

  private:
    void Fire();
    void Connect();
    void Finish();
    Move Choose();
    void Carry(Move move);
    void PressKey();
    void HoldJoystick();
    void Command(tumbix::Command command);
    void SetOptions();
    bool CloseModal();
    void Check(const char* when);
    void Fault(const std::string& what);
    int Between(int low, int high);

    MainWindow& window_;
    VirtualJoystick& joystick_;
    Watchdog& watchdog_;
    std::mt19937 random_;
    QTimer pulse_;
    CounterLedger ledger_;
    StormFigures figures_;
    std::vector<std::string> faults_;
    std::vector<Move> recent_;  // the last moves, for a fault's report
    int depth_ = 0;             // moves under way on the stack (a modal box nests the event loop)
    int32_t joyRepeat_ = 0;
    bool running_ = false;
    QEventLoop* loop_ = nullptr;
};

}  // namespace tumbix::stress
