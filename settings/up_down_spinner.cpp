// UpDownSpinner: arrow buttons with auto-repeat, arrow keys on the associated edit, clamped
// stepping.
#include "settings/up_down_spinner.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

namespace tumbix {
namespace {

// Auto-repeat makes a held button fire clicked again and again, so holding an arrow keeps
// stepping.
QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Only the edit takes the focus, as with a spinner; the buttons are for the mouse.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

// The buttons step through Step, so the increment and the range apply to them too. The default
// height of 23 is split between the two buttons by resizeEvent.
UpDownSpinner::UpDownSpinner(QWidget* parent) : QWidget(parent) {
    up_ = ArrowButton(this, Qt::UpArrow);
    down_ = ArrowButton(this, Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    resize(19, 23);
}

// A max below min is raised to min: SetRange(5, 2) gives the range 5..5. The position is then
// pulled into the new range, which may emit positionChanged.
void UpDownSpinner::SetRange(int32_t min, int32_t max) {
    min_ = min;
    max_ = std::max(min, max);
    SetPosition(position_);
}

// The edit is refreshed on every call, but the signal is sent only when the value really changes.
// For example, in 0..100, SetPosition(150) stores 100.
void UpDownSpinner::SetPosition(int32_t value) {
    const int32_t clamped = std::clamp(value, min_, max_);
    const bool changed = clamped != position_;
    position_ = clamped;
    ShowPosition();
    if (changed) {
        emit positionChanged(position_);
    }
}

// Example: at position 95 with increment 10, Step(1) aims at 105 and stops at 100. A negative
// increment turns the direction around.
void UpDownSpinner::Step(int count) {
    // Computed wide so that a step near the ends of the integer range cannot overflow.
    const int64_t target = int64_t{position_} + int64_t{count} * increment_;
    SetPosition(static_cast<int32_t>(std::clamp<int64_t>(target, min_, max_)));
}

// The key filter moves from the old edit to the new one. Null detaches the edit, and a new edit
// shows the position at once.
void UpDownSpinner::SetAssociate(QLineEdit* edit) {
    if (associate_ != nullptr) {
        associate_->removeEventFilter(this);
    }
    associate_ = edit;
    if (associate_ != nullptr) {
        associate_->installEventFilter(this);
    }
    ShowPosition();
}

void UpDownSpinner::ShowPosition() {
    if (associate_ != nullptr) {
        associate_->setText(QString::number(position_));
    }
}

// The arrow keys are swallowed only while the spinner is enabled, so the edit's own cursor does
// not move. All other events pass on.
bool UpDownSpinner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The up button gets the upper half, and the down button also gets the odd pixel: a height of 23
// gives 11 and 12.
void UpDownSpinner::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

// One step is made for each 120 units of wheel turn, and the division cuts off the rest, so a
// smaller turn steps nothing. The event is accepted either way, so the parent does not scroll.
void UpDownSpinner::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) {
        Step(notches);
    }
    event->accept();
}

}  // namespace tumbix
