// What the game asks of the main window (drawing, counters, pauses, sounds, the title, the
// game-over notice), the step that waits, and the application-wide input hook.
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include "app/key_codes.h"
#include "app/main_window.h"
#include "app/window_title.h"
#include "components/box_placement.h"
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
    // Before a wait, everything drawn so far goes on the screen, so each chain step is seen.
    if (finishingStep_) {
        return;
    }
    wellCanvas_->Flush();
    previewCanvas_->Flush();
    counterPanel_->repaint();
}

void MainWindow::Pause(int32_t) {
    FlushDrawing();
}

void MainWindow::PlayEffect(SoundEffect effect, bool synchronous) {
    emit effectRequested(EffectNumber(effect), synchronous);
    if (synchronous) {
        FlushDrawing();
    }
    std::chrono::milliseconds length{0};
    if (effects_ && !finishingStep_) {
        length = effects_->Play(settings_, effect);
    }
    soundEndsAt_ = std::chrono::steady_clock::now() + length;
}

void MainWindow::Beep(BeepKind kind) {
    if (effects_ && !finishingStep_) {
        effects_->Beep(kind);
    }
}

void MainWindow::ShowState(GameState state) {
    setWindowTitle(TitleText(state));
}

void MainWindow::ShowGameOver() {
    FlushDrawing();
    if (finishingStep_) {
        return;  // the window is closing: nobody is left to read the notice
    }
    const std::string_view text = LoadStr(kStrGameOver);
    notice_ = OpenCenteredMessage(
        this, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
        MessageType::Custom, QMessageBox::Ok, [this](ModalResult) { ResumeStep(); });
}

void MainWindow::Minimise() {
    showMinimized();
}

void MainWindow::Centre() {
    if (isMinimized()) {
        showNormal();
    }
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const Rect centred = CentredIn({desktop.x(), desktop.y(), desktop.width(), desktop.height()},
                                   frameGeometry().width(), frameGeometry().height());
    move(std::max(0, centred.left), std::max(0, centred.top));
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
    // The timer is off while a step waits; a tick posted before that is dropped.
    if (InStep() || closed_) {
        return;
    }
    Guarded([this] { Continue(game_.Timer1Timer(), StepOrigin::Tick); });
}

void MainWindow::Continue(StepStatus status, StepOrigin origin) {
    using Wait = StepStatus::Wait;
    if (status.Finished()) {
        EndStep();
        return;
    }
    stepOrigin_ = origin;
    switch (status.wait) {
        case Wait::Nothing:
            break;
        case Wait::Pause:
            resumeTimer_.start(status.pauseMs);
            break;
        case Wait::Sound: {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                soundEndsAt_ - std::chrono::steady_clock::now());
            resumeTimer_.start(std::max<int>(0, static_cast<int>(left.count())));
            break;
        }
        case Wait::Notice:
            break;  // the notice's closing resumes the step
    }
}

void MainWindow::ResumeStep() {
    if (!InStep() || finishingStep_) {
        return;
    }
    const StepOrigin origin = stepOrigin_;
    Guarded([&] { Continue(game_.Resume(), origin); });
    if (!InStep() && stepOrigin_ != StepOrigin::None) {
        EndStep();  // the step failed on the way and was abandoned
    }
}

void MainWindow::EndStep() {
    stepOrigin_ = StepOrigin::None;
    // What arrived during the step acts now, in order, until one of them starts a step of
    // its own; the rest waits for that one's end.
    while (!held_.empty() && !InStep() && !closed_) {
        std::function<void()> act = std::move(held_.front());
        held_.pop_front();
        Guarded(act);
    }
    if (!InStep()) {
        emit stepFinished();
    }
}

void MainWindow::RunModal(const std::function<void()>& show) {
    ++modalDepth_;
    show();
    --modalDepth_;
    if (modalDepth_ == 0 && !InStep()) {
        EndStep();
    }
}

void MainWindow::FinishStepNow() {
    if (!InStep()) {
        return;
    }
    resumeTimer_.stop();
    finishingStep_ = true;
    if (notice_) {
        notice_->close();
    }
    Guarded([this] {
        for (StepStatus status = game_.Resume(); !status.Finished(); status = game_.Resume()) {
        }
    });
    finishingStep_ = false;
    stepOrigin_ = StepOrigin::None;
    held_.clear();
}

void MainWindow::Admit(Arrival arrival, std::function<void()> act) {
    if (closed_) {
        return;
    }
    // While a dialog of the window's own is open, commands wait for it as they wait for a step.
    if (arrival == Arrival::Command && modalDepth_ > 0) {
        held_.push_back(std::move(act));
        return;
    }
    switch (FateOf(InStep() ? stepOrigin_ : StepOrigin::None, arrival)) {
        case Fate::ActNow:
            Guarded(act);
            break;
        case Fate::Queue:
            held_.push_back(std::move(act));
            break;
        case Fate::Drop:
            break;
        case Fate::MinimiseOnly:
            Minimise();
            break;
    }
}

void MainWindow::PlayerInput(const InputMessage& message) {
    Arrival arrival = Arrival::Joystick;
    if (message.kind == InputMessage::Kind::KeyDown) {
        arrival = message.code == kVkEscape ? Arrival::Escape : Arrival::PlayKey;
    }
    Admit(arrival, [this, message] { Continue(game_.AppMessage(message), StepOrigin::Player); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
        SettlePlacement();
    }
    // While a step waits the canvases hold what the player should see; only between steps
    // is the picture rebuilt from the game.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle() &&
        windowHandle()->isExposed() && !InStep()) {
        FormPaint();
    }
    // A key that is a menu shortcut arrives as a shortcut override only, not as a key press.
    if (!soundPrepared_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride ||
         event->type() == QEvent::MouseButtonPress)) {
        PrepareSound();
    }
    AppMessage(watched, event);
    return false;  // the hook never consumes an event
}

void MainWindow::PrepareSound() {
    // No sound plays before the player's first key or click, and none on that one: the
    // output can load in the background meanwhile. A game with its sound off loads nothing.
    if (player_ && settings_.Sound) {
        player_->Prepare();
        soundPrepared_ = true;
    }
}

void MainWindow::AppMessage(QObject* receiver, QEvent* event) {
    // A key press reaches a window first and is then passed on to its focus widget; take it
    // once, at the window, whichever of the program's windows has the focus.
    if (event->type() != QEvent::KeyPress || !receiver->isWindowType() || closed_) {
        return;
    }
    const int32_t vk = VirtualKeyOf(*static_cast<QKeyEvent*>(event));
    if (vk != 0) {
        PlayerInput(InputMessage::Key(vk));
    }
}

}  // namespace tumbix
