// ReplayBar: the controls' widgets, texts and states, and the keys that act as they do.
#include "app/window/replay_bar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

#include "app/window/live_texts.h"

namespace tumbix {

namespace {

// The bar's texts belong with the window's.
QString Text(const char* source) {
    return QCoreApplication::translate("tumbix::MainWindow", source);
}

}  // namespace

ReplayBar::ReplayBar(Requests requests, LiveTexts& texts, QWidget* parent)
    : QWidget(parent), requests_(std::move(requests)) {
    // The bar takes the width the well gives the window and never widens it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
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
    connect(pause_, &QToolButton::clicked, this, [this] { requests_.togglePause(); });
    connect(back_, &QToolButton::clicked, this, [this] { requests_.step(-1); });
    connect(forward_, &QToolButton::clicked, this, [this] { requests_.step(+1); });
    connect(speed_, &QComboBox::activated, this,
            [this](int index) { requests_.speed(speed_->itemData(index).toInt()); });
    connect(end, &QToolButton::clicked, this, [this] { requests_.end(); });
    hide();
}

void ReplayBar::Start(int speed) {
    ShowSpeed(speed);
    pause_->setText(QStringLiteral("Ⅱ"));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    show();
}

void ReplayBar::ShowPaused(bool paused) {
    pause_->setText(paused ? QStringLiteral("▷") : QStringLiteral("Ⅱ"));
    back_->setEnabled(paused);
    forward_->setEnabled(paused);
}

void ReplayBar::ShowSpeed(int speed) {
    speed_->setCurrentIndex(speed_->findData(speed));
}

bool ReplayBar::Key(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Right:
            requests_.step(+1);
            return true;
        case Qt::Key_Left:
            requests_.step(-1);
            return true;
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_4:
            requests_.speed(qtKey - Qt::Key_0);
            return true;
        case Qt::Key_Escape:
            requests_.end();
            return true;
        default:
            return false;
    }
}

}  // namespace tumbix
