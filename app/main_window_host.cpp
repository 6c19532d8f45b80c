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

#include "app/help_window.h"
#include "app/key_codes.h"
#include "app/main_window.h"
#include "components/centered_message_box.h"
#include "components/etched_panel.h"
#include "core/layout.h"
#include "resources/string_table.h"
#include "sound/sound_effects.h"

namespace tumbix {

void MainWindow::DrawTile(int32_t x, int32_t y, int32_t k) {
    wellCanvas_->DrawImage(kTileSize * x, kTileSize * y, tiles_.Scaled(k, wellCanvas_->Scale()));
}

void MainWindow::DrawPreviewTile(int32_t i, int32_t k) {
    previewCanvas_->DrawImage(kTileSize, kTileSize * i, tiles_.Scaled(k, previewCanvas_->Scale()));
}

void MainWindow::FillWellBlack() {
    wellCanvas_->FillBlack();
}

void MainWindow::FillPreviewBlack() {
    previewCanvas_->FillBlack();
}

void MainWindow::FitLayout(int32_t sizeX, int32_t sizeY) {
    const WindowLayout l = LayoutFor(sizeX, sizeY);
    clientArea_->setFixedSize(l.clientWidth, l.clientHeight);
    bevel_->setGeometry(0, 0, l.clientWidth, l.clientHeight);
    wellCanvas_->move(l.well.left, l.well.top);
    wellCanvas_->SetBoxSize(l.well.width, l.well.height);
    previewCanvas_->move(l.preview.left, l.preview.top);
    counterPanel_->move(l.panel.left, l.panel.top);
    bevel_->raise();
}

void MainWindow::SetCounterText(Counter counter, const std::string& text) {
    counterBoxes_[static_cast<size_t>(counter)]->setText(QString::fromStdString(text));
}

void MainWindow::FlushDrawing() {
    stepHeld_ = stepHeld_ || stepRunning_;  // every caller is about to hold the thread
    // Before the thread blocks, everything drawn so far goes on the screen.
    wellCanvas_->Flush();
    previewCanvas_->Flush();
    counterPanel_->repaint();
}

void MainWindow::Pause(int32_t ms) {
    FlushDrawing();
    QThread::msleep(static_cast<unsigned long>(ms));
}

void MainWindow::PlayEffect(int effect, bool synchronous) {
    emit effectRequested(effect, synchronous);
    if (synchronous) {
        FlushDrawing();
    }
    if (effects_) {
        effects_->Play(settings_, effect, synchronous);
    }
}

void MainWindow::Beep(BeepKind kind) {
    if (effects_) {
        effects_->Beep(kind);
    }
}

void MainWindow::ShowState(GameState state) {
    setWindowTitle(QString::fromStdString(TitleText(state)));
}

void MainWindow::ShowGameOver() {
    FlushDrawing();
    const std::string_view text = LoadStr(kStrGameOver);
    CenteredMessageDlg(this, QString::fromUtf8(text.data(), static_cast<int>(text.size())),
                       MessageType::Custom, QMessageBox::Ok, 0);
}

void MainWindow::Minimise() {
    showMinimized();
}

void MainWindow::Centre() {
    if (isMinimized()) {
        showNormal();
    }
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QSize outer = frameGeometry().size();
    move(std::max(0, desktop.left() + (desktop.width() - outer.width()) / 2),
         std::max(0, desktop.top() + (desktop.height() - outer.height()) / 2));
}

uint32_t MainWindow::ClockMs() {
    return static_cast<uint32_t>(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

void MainWindow::SettlePlacement() {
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

void MainWindow::FormPaint() {
    tumbix::FormPaint(game_, *this);
}

void MainWindow::Timer1Timer() {
    tickPosted_ = false;
    if (stepRunning_ || droppingInput_) {
        // A nested event loop (a modal notice, the input drain) delivered the tick: take it
        // once the step or the drain is over.
        QMetaObject::invokeMethod(this, &MainWindow::Timer1Timer, Qt::QueuedConnection);
        tickPosted_ = true;
        return;
    }
    if (!timer1_.Enabled()) {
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

void MainWindow::DropInputOfTickStep() {
    // Keys and joystick positions that arrived while the step held the window thread belong
    // to a moment when no play input was accepted: let them pass now, as outside play, so
    // that they are dropped (Escape still minimises). Commands that arrived meanwhile take
    // effect here, after the step.
    droppingInput_ = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    droppingInput_ = false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bevel_ && event->type() == QEvent::Paint) {
        // The lowered box around the client area, over the edges of the well.
        QPainter painter(bevel_);
        const QRect r = bevel_->rect().adjusted(0, 0, -1, -1);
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

void MainWindow::AppMessage(QObject* receiver, QEvent* event) {
    // A key press reaches a window first and is then passed on to its focus widget; take it
    // once, at the window, whichever of the program's windows has the focus.
    if (event->type() != QEvent::KeyPress || !receiver->isWindowType() || closed_) {
        return;
    }
    // The help window stands in for a separate text viewer: what is typed there is not play.
    if (HelpWindow::Owns(receiver)) {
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
