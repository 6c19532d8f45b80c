// The storm's pulse, its checks and its end.
#include "tests/stress/storm.h"

#include <QApplication>
#include <QLineEdit>
#include <exception>

#include "app/window/main_window.h"
#include "app/window/window_title.h"
#include "core/board_invariants.h"
#include "core/game_state.h"
#include "tests/stress/watchdog.h"

namespace tumbix::stress {

namespace {

constexpr size_t kRecentMoves = 16;

}  // namespace

const char* MoveName(Move move) {
    static constexpr const char* kNames[] = {
        "key",      "joystick", "start", "stop",    "pause",   "activate", "deactivate",
        "settings", "repaint",  "speed", "options", "restore", "close box"};
    const auto i = static_cast<size_t>(move);
    return i < std::size(kNames) ? kNames[i] : "none yet";
}

Storm::Storm(MainWindow& window, VirtualJoystick& joystick, Watchdog& watchdog, uint32_t seed)
    : window_(window), joystick_(joystick), watchdog_(watchdog), random_(seed) {
    pulse_.setSingleShot(true);
    connect(&pulse_, &QTimer::timeout, this, &Storm::Fire);
}

void Storm::Connect() {
    for (Counter c : {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa}) {
        connect(window_.counterBox(c), &QLineEdit::textChanged, this, [this, c](const QString& t) {
            if (std::string v = ledger_.OnCounterText(c, t.toStdString()); !v.empty()) {
                Fault(v);
            }
        });
    }
    connect(&window_, &MainWindow::effectRequested, this,
            [this](int effect, bool) { ledger_.OnEffect(static_cast<SoundEffect>(effect)); });
    connect(&window_, &MainWindow::boardReset, this, [this] {
        ++figures_.resets;
        if (std::string v = ledger_.OnBoardReset(); !v.empty()) {
            Fault("counters after a board reset: " + v);
        }
    });
    connect(&window_, &MainWindow::stepFinished, this, [this] {
        ++figures_.steps;
        watchdog_.Progress(static_cast<int>(Move::Count));
        Check("after a step");
    });
}

std::vector<std::string> Storm::Run(std::chrono::milliseconds duration) {
    Connect();
    SetOptions();
    QEventLoop loop;
    loop_ = &loop;
    running_ = true;
    pulse_.start(0);
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
    loop_ = nullptr;
    Finish();
    return faults_;
}

void Storm::Finish() {
    // Back in the outermost loop no box is open. Stop the game, then let the input still
    // queued arrive: in Idle it must change nothing.
    running_ = false;
    pulse_.stop();
    Command(tumbix::Command::Stop);
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        watchdog_.Progress(static_cast<int>(Move::Count));
    }
    Check("at the end");
}

void Storm::Fire() {
    // The pulse goes on until the outermost loop has returned: after a fault it still has
    // to close the boxes that hold nested loops open.
    pulse_.start(Between(0, 4));
    watchdog_.Progress(static_cast<int>(Move::CloseBox));
    if (CloseModal()) {
        Check("with a box closing");
        return;
    }
    if (!running_ || depth_ > 0) {
        return;  // over, or a move is still under way further up the stack
    }
    const Move move = Choose();
    watchdog_.Progress(static_cast<int>(move));
    ++figures_.moves[static_cast<size_t>(move)];
    recent_.push_back(move);
    if (recent_.size() > kRecentMoves) {
        recent_.erase(recent_.begin());
    }
    ++depth_;
    try {
        Carry(move);
    } catch (const std::exception& e) {
        Fault(std::string("exception out of a move: ") + e.what());
    }
    --depth_;
    Check(MoveName(move));
}

void Storm::Check(const char* when) {
    if (!faults_.empty()) {
        return;
    }
    const Game& game = window_.game();
    if (window_.windowTitle() != TitleText(game.State())) {
        return Fault(std::string("title ") + when + ": \"" + window_.windowTitle().toStdString() +
                     "\" in state " + StateName(game.State()));
    }
    // While a step waits the well is between passes (a bomb still in it, columns not yet
    // settled): what must hold between steps is checked when the step has ended.
    if (window_.InStep()) {
        return;
    }
    ++figures_.checks;
    if (std::string v = BoardInvariantViolation(game.board()); !v.empty()) {
        return Fault(std::string("board ") + when + ": " + v);
    }
    std::array<std::string, 4> boxes;
    for (Counter c : {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa}) {
        boxes[static_cast<size_t>(c)] = window_.counterBox(c)->text().toStdString();
    }
    if (std::string v = ledger_.Violation(boxes, game.counters()); !v.empty()) {
        return Fault(std::string("counters ") + when + ": " + v);
    }
    // Outside a step the timer runs exactly while a game is being played.
    const bool playing = game.State() == GameState::Playing;
    if (window_.timer1().Enabled() != playing) {
        return Fault(std::string("timer ") + when + ": " +
                     (playing ? "off while playing" : "on while not playing"));
    }
    figures_.playingChecks += playing ? 1 : 0;
    if (const int32_t repeat = window_.game().joystick().JoyRepeat; repeat != joyRepeat_) {
        joyRepeat_ = repeat;
        ++figures_.joystickRepeatChanges;
    }
    figures_.maxRensa = std::max(figures_.maxRensa, game.counters().Value(Counter::Rensa));
    figures_.maxScore = std::max(figures_.maxScore, game.counters().Value(Counter::Score));
}

void Storm::Fault(const std::string& what) {
    if (!faults_.empty()) {
        return;
    }
    std::string text = what + " (state " + StateName(window_.game().State()) + "; last moves:";
    for (Move m : recent_) {
        text += std::string(" ") + MoveName(m);
    }
    faults_.push_back(text + ")");
    running_ = false;
    if (loop_ != nullptr) {
        loop_->quit();
    }
}

int Storm::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

}  // namespace tumbix::stress
