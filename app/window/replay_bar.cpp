// ReplayBar: the controls' widgets, texts and states, what they ask of the session's replay, and
// the keys that act as they do.
#include "app/window/replay_bar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

#include "app/window/window_title.h"
#include "resources/titles.h"
#include "widgets/live_texts.h"

namespace tumbix {

namespace {

// The bar's texts belong with the window's.
QString Text(const char* source) {
    // Looked up under MainWindow's context, so the QT_TRANSLATE_NOOP sources below share the
    // window's translations.
    return QCoreApplication::translate("tumbix::MainWindow", source);
}

}  // namespace

// window holds the calls back into the main window: arm, now, redraw and stop. The bar stays
// hidden until Start.
ReplayBar::ReplayBar(Session& session, Window window, LiveTexts& texts, QWidget* parent)
    : QWidget(parent), session_(session), window_(std::move(window)) {
    // The bar takes the width the well gives the window and never widens it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    // Each button gets a glyph, a tip translated whenever texts runs its setter, no focus, and a
    // place in the row in the order of the calls.
    const auto button = [&](const QString& text, const char* tip) {
        auto* b = new QToolButton(this);
        b->setText(text);
        texts.Set([b, tip] { b->setToolTip(Text(tip)); });
        b->setFocusPolicy(Qt::NoFocus);  // the keys stay the game window's
        row->addWidget(b);
        return b;
    };
    back_ = button(QStringLiteral("◀"),
                   QT_TRANSLATE_NOOP("tumbix::MainWindow", "前の着地へ (←、一時停止中)"));
    pause_ =
        button(QStringLiteral("Ⅱ"), QT_TRANSLATE_NOOP("tumbix::MainWindow", "一時停止・再開 (P)"));
    forward_ = button(QStringLiteral("▶"),
                      QT_TRANSLATE_NOOP("tumbix::MainWindow", "次の着地へ (→、一時停止中)"));
    speed_ = new QComboBox(this);
    speed_->setFocusPolicy(Qt::NoFocus);
    // Items hold the speeds 1, 2 and 4 as data with empty text. The setter below writes each label
    // from that data.
    for (const int speed : {1, 2, 4}) {
        speed_->addItem(QString(), speed);
    }
    texts.Set([this] {
        for (int i = 0; i < speed_->count(); ++i) {
            speed_->setItemText(i, Text(QT_TRANSLATE_NOOP("tumbix::MainWindow", "%1倍"))
                                       .arg(speed_->itemData(i).toInt()));
        }
        speed_->setToolTip(Text(QT_TRANSLATE_NOOP("tumbix::MainWindow", "再生の速さ (1, 2, 4)")));
    });
    row->addWidget(speed_);
    QToolButton* end = button(QStringLiteral("■"),
                              QT_TRANSLATE_NOOP("tumbix::MainWindow", "再生を終える (S、Esc)"));
    row->addStretch(1);
    // Pause asks for the opposite of the session's state, so one button both pauses and resumes.
    connect(pause_, &QToolButton::clicked, this, [this] { PauseReplay(!session_.ReplayPaused()); });
    connect(back_, &QToolButton::clicked, this, [this] { StepReplay(-1); });
    connect(forward_, &QToolButton::clicked, this, [this] { StepReplay(+1); });
    // The speed comes from the chosen item's data, not from its index.
    connect(speed_, &QComboBox::activated, this,
            [this](int index) { SetReplaySpeed(speed_->itemData(index).toInt()); });
    connect(end, &QToolButton::clicked, this, [this] { window_.stop(); });
    hide();
}

// Resets the controls for a new replay. The combo shows the session's speed, and the step buttons
// stay off because the replay starts running.
void ReplayBar::Start() {
    speed_->setCurrentIndex(speed_->findData(session_.ReplaySpeed()));
    pause_->setText(QStringLiteral("Ⅱ"));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    show();
}

void ReplayBar::PauseReplay(bool paused) {
    if (!session_.Replaying() || session_.ReplayOver()) {
        return;
    }
    window_.arm(session_.PauseReplay(paused, window_.now()));
    ShowPause();
}

// Outside a running replay nothing changes. When paused, the button shows the resume glyph, the
// step buttons are on, and the parent window's title gains the paused note.
void ReplayBar::ShowPause() {
    if (!session_.Replaying() || session_.ReplayOver()) {
        return;
    }
    const bool now = session_.ReplayPaused();
    pause_->setText(now ? QStringLiteral("▷") : QStringLiteral("Ⅱ"));
    back_->setEnabled(now);
    forward_->setEnabled(now);
    parentWidget()->setWindowTitle(now ? ReplayTitleText() + Text(kReplayPausedNote)
                                       : ReplayTitleText());
}

// direction is -1 or +1. Steps happen only while the replay is paused.
void ReplayBar::StepReplay(int direction) {
    if (!session_.ReplayPaused()) {
        return;  // steps are taken from a paused replay
    }
    window_.arm(session_.StepReplay(direction, window_.now()));
    // The step may end the replay, and then nothing is redrawn.
    if (!session_.Replaying() || session_.ReplayOver()) {
        return;
    }
    // The jump drew nothing on its way: the picture is rebuilt from where it ended.
    window_.redraw();
}

void ReplayBar::SetReplaySpeed(int speed) {
    if (!session_.Replaying()) {
        return;
    }
    window_.arm(session_.SetReplaySpeed(speed, window_.now()));
    // Shows the speed the session settled on, not the one requested.
    speed_->setCurrentIndex(speed_->findData(session_.ReplaySpeed()));
}

// Returns true when the key was used. Digits give the speed by subtracting Key_0, so Key_2 gives
// 2. Key_3 and every other key return false.
bool ReplayBar::Key(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Right:
            StepReplay(+1);
            return true;
        case Qt::Key_Left:
            StepReplay(-1);
            return true;
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_4:
            SetReplaySpeed(qtKey - Qt::Key_0);
            return true;
        case Qt::Key_Escape:
            window_.stop();
            return true;
        default:
            return false;
    }
}

}  // namespace tumbix
