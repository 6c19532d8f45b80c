// The storm's moves: what a player, the window system and the joystick could do next.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWindow>

#include "app/window/main_window.h"
#include "resources/string_table.h"
#include "tests/stress/storm.h"
#include "tests/stress/virtual_joystick.h"

namespace tumbix::stress {

namespace {

struct KeyChoice {
    Qt::Key key;
    bool keypad;
};

// The keys the game maps, one the game does not know, and Escape, which pauses and
// minimises and so comes seldom (it is the last entry and drawn once in a while).
constexpr KeyChoice kKeys[] = {
    {Qt::Key_Left, false},  {Qt::Key_Right, false}, {Qt::Key_Up, false},    {Qt::Key_Down, false},
    {Qt::Key_Space, false}, {Qt::Key_X, false},     {Qt::Key_Z, false},     {Qt::Key_0, true},
    {Qt::Key_2, true},      {Qt::Key_4, true},      {Qt::Key_5, true},      {Qt::Key_6, true},
    {Qt::Key_8, true},      {Qt::Key_A, false},     {Qt::Key_Escape, false}};

// Weights of the moves, in the order of Move; closing a box is not drawn, it happens when a
// box is open.
constexpr double kWeights[] = {34, 14, 8, 0.3, 2, 3, 1, 2, 6, 6, 3, 1, 0};
static_assert(std::size(kWeights) == static_cast<size_t>(Move::Count));

QString GameOverText() {
    const std::string_view text = LoadStr(kStrGameOver);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Move Storm::Choose() {
    std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
    return static_cast<Move>(pick(random_));
}

void Storm::Carry(Move move) {
    const GameState before = window_.game().State();
    switch (move) {
        case Move::Key:
            return PressKey();
        case Move::Joystick:
            return HoldJoystick();
        case Move::Start:
            Command(tumbix::Command::Start);
            [[fallthrough]];
        case Move::Speed:
            // Ticks every 1 to 10 ms; a game starts at 500 ms and chains lengthen the period.
            if (window_.game().State() == GameState::Playing) {
                window_.timer1().SetInterval(static_cast<uint32_t>(Between(1, 10)));
            }
            return;
        case Move::Stop:
            return Command(tumbix::Command::Stop);
        case Move::Pause:
            return Command(tumbix::Command::Pause);
        case Move::Activate:
            return window_.ApplicationActivated(true);
        case Move::Deactivate:
            return window_.ApplicationActivated(false);
        case Move::Settings:
            return Command(tumbix::Command::Settings);
        case Move::Repaint:
            window_.FormPaint();
            return Between(0, 1) == 0 ? window_.repaint() : window_.update();
        case Move::Options:
            return before == GameState::Idle ? SetOptions() : void();
        case Move::Restore:
            return window_.isMinimized() ? window_.showNormal() : void();
        case Move::CloseBox:
        case Move::Count:
            return;
    }
}

void Storm::PressKey() {
    // Escape only one time in five it is drawn, so games are not paused all the time.
    size_t i = static_cast<size_t>(Between(0, std::size(kKeys) - 1));
    if (kKeys[i].key == Qt::Key_Escape && Between(0, 4) != 0) {
        i = 0;
    }
    const Qt::KeyboardModifiers modifiers = kKeys[i].keypad ? Qt::KeypadModifier : Qt::NoModifier;
    // Posted to the window, as the window system delivers a key: it waits in the queue while
    // a step holds the thread.
    QCoreApplication::postEvent(window_.windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, kKeys[i].key, modifiers));
}

void Storm::HoldJoystick() {
    // Mostly in the middle; to the sides and pulled back now and then; pushed forward seldom.
    static constexpr int16_t kX[] = {0, 0, -32768, 32767};
    static constexpr int16_t kY[] = {0, 0, 0, 0, 0, 32767, -32768};
    static constexpr int kButtons[] = {0, 0, 1, 2, 3, 4, 8, 1};
    joystick_.Hold(kX[Between(0, std::size(kX) - 1)], kY[Between(0, std::size(kY) - 1)],
                   kButtons[Between(0, std::size(kButtons) - 1)]);
}

void Storm::Command(tumbix::Command command) {
    // A command given while a step waits acts when the step ends; the ledger follows the
    // window's own report of every board reset.
    window_.action(command)->trigger();
}

void Storm::SetOptions() {
    // Narrow, short wells end games quickly; bombs often; short chain pauses. Sound stays on
    // because the landing sounds are what the counters are checked against.
    SettingsRecord& s = window_.settings();
    s.Sound = true;
    s.Bomb = true;
    s.Next = Between(0, 3) != 0;
    s.SizeX = Between(1, 8);
    s.SizeY = Between(21, 25);
    s.Level = Between(8, 12);
    s.Wait = Between(0, 5);
}

bool Storm::CloseModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return false;
    }
    ++figures_.moves[static_cast<size_t>(Move::CloseBox)];
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (box->text() == GameOverText()) {
            ++figures_.gameOvers;
        } else {
            Fault("unexpected box: " + box->text().toStdString());
        }
        box->accept();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();  // the settings dialog, left as Cancel leaves it
    } else {
        modal->close();
    }
    return true;
}

}  // namespace tumbix::stress
