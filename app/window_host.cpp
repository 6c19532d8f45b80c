// What the game asks of the main window: drawing, counters, pauses, sounds, the title, the
// game-over notice; and the application-wide input hook.
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "app/key_codes.h"
#include "app/tumbixf1.h"
#include "components/kvpanel.h"
#include "components/pmsgdlg.h"
#include "core/layout.h"
#include "resources/string_table.h"
#include "sound/sound_effects.h"

namespace tumbix {

void TTumbixM::DrawTile(int32_t x, int32_t y, int32_t k) {
    GG->DrawImage(kTileSize * x, kTileSize * y, tiles_.Scaled(k, GG->Scale()));
}

void TTumbixM::DrawPreviewTile(int32_t i, int32_t k) {
    NG->DrawImage(kTileSize, kTileSize * i, tiles_.Scaled(k, NG->Scale()));
}

void TTumbixM::FillWellBlack() {
    GG->FillBlack();
}

void TTumbixM::FillPreviewBlack() {
    NG->FillBlack();
}

void TTumbixM::FitLayout(int32_t sizeX, int32_t sizeY) {
    const WindowLayout l = LayoutFor(sizeX, sizeY);
    client_->setFixedSize(l.clientWidth, l.clientHeight);
    Bevel1->setGeometry(0, 0, l.clientWidth, l.clientHeight);
    GG->move(l.well.left, l.well.top);
    GG->SetBoxSize(l.well.width, l.well.height);
    NG->move(l.preview.left, l.preview.top);
    Panel2->move(l.panel.left, l.panel.top);
    Bevel1->raise();
}

void TTumbixM::SetCounterText(Counter counter, const std::string& text) {
    counterBoxes_[static_cast<size_t>(counter)]->setText(QString::fromStdString(text));
}

void TTumbixM::FlushDrawing() {
    stepHeld_ = stepHeld_ || stepRunning_;  // every caller is about to hold the thread
    // Before the thread blocks, everything drawn so far goes on the screen.
    GG->Flush();
    NG->Flush();
    Panel2->repaint();
}

void TTumbixM::Pause(int32_t ms) {
    FlushDrawing();
    QThread::msleep(static_cast<unsigned long>(ms));
}

void TTumbixM::PlayEffect(int effect, bool synchronous) {
    emit effectRequested(effect, synchronous);
    if (synchronous) {
        FlushDrawing();
    }
    if (effects_) {
        effects_->Play(settings_, effect, synchronous);
    }
}

void TTumbixM::Beep(BeepKind kind) {
    if (effects_) {
        effects_->Beep(kind);
    }
}

void TTumbixM::ShowState(GameState state) {
    setWindowTitle(QString::fromStdString(TitleText(state)));
}

void TTumbixM::ShowGameOver() {
    FlushDrawing();
    const std::string_view text = LoadStr(kStrGameOver);
    CenteredMessageDlg(this, QString::fromUtf8(text.data(), static_cast<int>(text.size())),
                       TMsgDlgType::mtCustom, QMessageBox::Ok, 0);
}

void TTumbixM::Minimise() {
    showMinimized();
}

void TTumbixM::Centre() {
    if (isMinimized()) {
        showNormal();
    }
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QSize outer = frameGeometry().size();
    move(std::max(0, desktop.left() + (desktop.width() - outer.width()) / 2),
         std::max(0, desktop.top() + (desktop.height() - outer.height()) / 2));
}

uint32_t TTumbixM::ClockMs() {
    return static_cast<uint32_t>(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

void TTumbixM::SettlePlacement() {
    // Before the window is shown its frame is unknown, so the window manager may put the
    // inside of the window where the frame should go. Once the frame is there, put the frame
    // on the stored place, so that what is written at close is what was read at start.
    if (!placedAt_ || frameGeometry() == geometry()) {
        return;
    }
    const QPoint wanted = *placedAt_;
    placedAt_.reset();
    if (frameGeometry().topLeft() != wanted) {
        move(wanted);
    }
}

void TTumbixM::FormPaint() {
    tumbix::FormPaint(game_, *this);
}

void TTumbixM::Timer1Timer() {
    tickPosted_ = false;
    if (stepRunning_ || droppingInput_) {
        // A nested event loop (a modal notice, the input drain) delivered the tick: take it
        // once the step or the drain is over.
        QMetaObject::invokeMethod(this, &TTumbixM::Timer1Timer, Qt::QueuedConnection);
        tickPosted_ = true;
        return;
    }
    if (!Timer1.Enabled()) {
        return;  // switched off since the tick was posted: dropped
    }
    stepHeld_ = false;
    stepRunning_ = true;
    Guarded([this] { game_.Timer1Timer(); });
    stepRunning_ = false;
    // A plain fall of one row never waits; only a step that held the thread (a chain or bomb
    // pause, a sound played to its end, the game-over notice) can have input waiting that
    // arrived during it.
    if (stepHeld_) {
        DropInputOfTickStep();
    }
    emit tickStepFinished();
}

void TTumbixM::DropInputOfTickStep() {
    // Keys and joystick positions that arrived while the step held the window thread belong
    // to a moment when no play input was accepted: let them pass now, as outside play, so
    // that they are dropped (Escape still minimises). Commands that arrived meanwhile take
    // effect here, after the step.
    droppingInput_ = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    droppingInput_ = false;
}

bool TTumbixM::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Bevel1 && event->type() == QEvent::Paint) {
        // The lowered box around the client area, over the edges of the well.
        QPainter painter(Bevel1);
        const QRect r = Bevel1->rect().adjusted(0, 0, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        return true;
    }
    if (watched == windowHandle() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
        SettlePlacement();
    }
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle() &&
        windowHandle()->isExposed() && !stepRunning_) {
        FormPaint();
    }
    AppMessage(watched, event);
    return false;  // the hook never consumes an event
}

void TTumbixM::AppMessage(QObject* receiver, QEvent* event) {
    // A key press reaches a window first and is then passed on to its focus widget; take it
    // once, at the window, whichever of the program's windows has the focus.
    if (event->type() != QEvent::KeyPress || !receiver->isWindowType() || closed_) {
        return;
    }
    const int32_t vk = VirtualKeyOf(*static_cast<QKeyEvent*>(event));
    if (vk == 0) {
        return;
    }
    if (droppingInput_ || stepRunning_) {
        if (vk == kVkEscape) {
            Minimise();
        }
        return;
    }
    Guarded([&] { game_.AppMessage(InputMessage::Key(vk)); });
}

}  // namespace tumbix
