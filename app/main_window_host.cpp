// What the game asks of the main window (drawing, counters, pauses, sounds, the title, the
// game-over notice), the step that waits, and the application-wide input hook.
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "app/comfort_options.h"
#include "app/gothic_font.h"
#include "app/help_window.h"
#include "app/key_codes.h"
#include "app/main_window.h"
#include "app/window_title.h"
#include "components/box_placement.h"
#include "components/centered_message_box.h"
#include "components/etched_panel.h"
#include "components/key_guard.h"
#include "core/layout.h"
#include "resources/string_table.h"
#include "sound/sound_effects.h"

namespace tumbix {

namespace {

// The room a line edit leaves between its frame and its text, on either side.
constexpr int kLineEditMargin = 2;

// How long the game-over notice lets go of every key after it appears.
constexpr std::chrono::milliseconds kNoticeKeyGuard{500};

}  // namespace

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
    const bool newSize = wellSize_.x != sizeX || wellSize_.y != sizeY;
    wellSize_ = {sizeX, sizeY};
    const WindowLayout l = LayoutFor(sizeX, sizeY);
    wellCanvas_->SetBoxSize(l.well.width, l.well.height, zoom_);
    PlaceControls();
    if (newSize) {
        FitZoomToScreen();  // a bigger well may not fit the screen at this zoom any more
    }
}

void MainWindow::PlaceControls() {
    // The layout's rules at 1x, every place and size times the zoom.
    const int z = zoom_;
    const WindowLayout l = LayoutFor(wellSize_.x, wellSize_.y);
    clientArea_->setFixedSize(l.clientWidth * z, l.clientHeight * z);
    bevel_->setGeometry(0, 0, l.clientWidth * z, l.clientHeight * z);
    bevel_->setLineWidth(z);
    wellCanvas_->move(l.well.left * z, l.well.top * z);
    previewCanvas_->move(l.preview.left * z, l.preview.top * z);
    counterPanel_->setGeometry(l.panel.left * z, l.panel.top * z, l.panel.width * z,
                               l.panel.height * z);
    counterPanel_->setFont(GothicFont(17 * z, false));
    const PanelLayout places = CounterPanelLayout();
    for (size_t i = 0; i < 4; ++i) {
        const Rect& label = places.label[i];
        counterLabels_[i]->setGeometry(label.left * z, label.top * z, label.width * z,
                                       label.height * z);
        const Rect& box = places.counter[i];
        counterBoxes_[i]->setGeometry(box.left * z, box.top * z, box.width * z, box.height * z);
        counterBoxes_[i]->setFont(GothicFont(15 * z, true));
        // The box's frame and its inner margin keep their size at every zoom: the text's
        // inset grows by the rest, so the digits sit in their box as they do at 1x.
        const int inset = (z - 1) * (kLineEditMargin + counterBoxes_[i]->style()->pixelMetric(
                                                           QStyle::PM_DefaultFrameWidth));
        counterBoxes_[i]->setTextMargins(inset, 0, 0, 0);
    }
    bevel_->raise();
    // A bigger well grows the window right and down from its corner: keep it on the screen.
    KeepOnScreenSoon();
}

void MainWindow::SetZoom(int zoom) {
    if (zoom != comfort_.zoom) {
        comfort_.zoom = zoom;
        SaveComfortOptions(*store_, comfort_);
    }
    ShowZoom(zoom);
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
    setWindowTitle(replaying_ ? ReplayTitleText() : TitleText(state));
    UpdateCommandStates();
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
    // The drop key that ended the game, held or pressed once more, must not close the notice
    // before it is seen.
    IgnoreHastyKeys(notice_, kNoticeKeyGuard);
}

void MainWindow::Minimise() {
    if (!replaying_) {  // a replayed Escape leaves the watcher's window alone
        showMinimized();
    }
}

void MainWindow::Centre() {
    if (replaying_) {
        return;
    }
    if (isMinimized()) {
        showNormal();
    }
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const Rect centred = CentredIn({desktop.x(), desktop.y(), desktop.width(), desktop.height()},
                                   frameGeometry().width(), frameGeometry().height());
    move(std::max(0, centred.left), std::max(0, centred.top));
}

uint32_t MainWindow::ClockMs() {
    if (replaying_) {
        return replayClock_;
    }
    // Every read within one event's step sees the same time, so that the record can state
    // the clock of the event with one line before it.
    if (!clockLatched_) {
        clockLatch_ =
            static_cast<uint32_t>(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
        clockLatched_ = true;
    }
    clockRead_ = true;
    return clockLatch_;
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
    // A stored place from another screen or another scale may lie off this one.
    KeepOnScreenSoon();
}

void MainWindow::KeepOnScreenSoon() {
    // Until the window manager has framed the window and the layout has given it its size,
    // its frame is not known: the check waits for the window's next move, resize or exposure.
    keepOnScreenPending_ = true;
    if (isVisible()) {
        QTimer::singleShot(0, this, &MainWindow::KeepOnScreen);
    }
}

void MainWindow::KeepOnScreen() {
    if (!keepOnScreenPending_ || !isVisible() || isMinimized()) {
        return;
    }
    // Framed now, or framed never (a platform without decorations): this check is the one.
    if (frameGeometry() != geometry() ||
        QGuiApplication::platformName() == QLatin1String("offscreen")) {
        keepOnScreenPending_ = false;
        if (!zoomFitsFrame_) {
            // The zoom was chosen for the window without its frame: the frame may not fit.
            zoomFitsFrame_ = true;
            FitZoomToScreen();
        }
    }
    UpdateZoomChoices();
    const QRect frame = frameGeometry();
    const QRect area = AvailableArea();
    if (area.isEmpty()) {
        return;
    }
    const Point at = KeepInside({frame.x(), frame.y(), frame.width(), frame.height()},
                                {area.x(), area.y(), area.width(), area.height()});
    if (at.x != frame.x() || at.y != frame.y()) {
        move(at.x, at.y);
    }
}

void MainWindow::FormPaint() {
    tumbix::FormPaint(game_, *this);
}

void MainWindow::Timer1Timer() {
    tickPosted_ = false;
    // The timer is off while a step waits; a tick posted before that is dropped.
    if (InStep() || closed_ || replaying_) {
        return;  // a replay brings its own recorded ticks
    }
    Guarded([this] { Deliver(GameEvent::Of(GameEvent::Kind::Tick), StepOrigin::Tick); });
}

void MainWindow::Continue(StepStatus status, StepOrigin origin) {
    using Wait = StepStatus::Wait;
    if (status.Finished()) {
        EventHandled();
        EndStep();
        if (replaying_) {
            replay_->StepEnded();
        }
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
        EventHandled();  // the step failed on the way and was abandoned
        EndStep();
    }
}

void MainWindow::EndStep() {
    stepOrigin_ = StepOrigin::None;
    RunHeld();
    if (!InStep()) {
        emit stepFinished();
    }
}

void MainWindow::RunHeld() {
    // What arrived during the step acts now, in order, until one of them starts a step of its
    // own or opens a dialog; the rest waits for that one's end. A step that ends while this
    // loop runs leaves the rest to it: one loop at a time keeps the order.
    if (runningHeld_) {
        return;
    }
    runningHeld_ = true;
    while (!held_.empty() && !InStep() && modalDepth_ == 0 && !closed_) {
        std::function<void()> act = std::move(held_.front());
        held_.pop_front();
        Guarded(act);
    }
    runningHeld_ = false;
}

void MainWindow::RunModal(const std::function<void()>& show) {
    ++modalDepth_;
    show();
    --modalDepth_;
    // What waited for the dialog acts once the command that opened it has done its part (the
    // settings' board reset comes first).
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!InStep()) {
                RunHeld();
            }
        },
        Qt::QueuedConnection);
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
    EventHandled();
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
    if (replaying_) {
        return;  // a replay takes no play input
    }
    Admit(arrival,
          [this, message] { Deliver(GameEvent::FromMessage(message), StepOrigin::Player); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
        SettlePlacement();
        UpdateZoomChoices();  // moved to another screen, the zooms on offer may differ
    }
    if (watched == windowHandle() && event->type() == QEvent::Resize) {
        // The window changes size only by a layout fit (a new well size, a zoom), and the
        // window system may apply the new size after the fit's own check has run on the old
        // one: every new size is checked again.
        keepOnScreenPending_ = true;
    }
    if (keepOnScreenPending_ && watched == windowHandle() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move ||
         event->type() == QEvent::Resize)) {
        QTimer::singleShot(0, this, &MainWindow::KeepOnScreen);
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
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !receiver->isWindowType() || closed_) {
        return;
    }
    // The help window stands in for a separate text viewer: what is typed there is not play.
    if (HelpWindow::Owns(receiver)) {
        return;
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    const int32_t vk = VirtualKeyOf(key);
    if (vk == 0) {
        return;
    }
    // The boss key belongs to the main window alone: an Escape that a menu, a popup or a
    // dialog takes to close itself only closes it.
    if (press && IsBossKey(vk) && !NothingOverTheWindow(receiver)) {
        return;
    }
    // With the game's own repeat, the desktop's repeats of a move or drop key are let go:
    // the repeater follows the key down and up instead.
    if (comfort_.ownRepeat && Repeatable(vk)) {
        if (key.isAutoRepeat()) {
            return;
        }
        if (press) {
            repeater_->Pressed(vk);
        } else {
            repeater_->Released(vk);
        }
    }
    if (press) {
        PlayerInput(InputMessage::Key(vk));
    }
}

bool MainWindow::IsBossKey(int32_t vk) const {
    return vk == kVkEscape || ActionOfKey(vk, settings_) == KeyAction::PauseMinimise;
}

bool MainWindow::NothingOverTheWindow(const QObject* receiver) const {
    // An open menu or popup takes its keys through the window that has the focus, the main
    // window's own: the open popup tells them apart.
    return receiver == windowHandle() && QApplication::activePopupWidget() == nullptr &&
           QApplication::activeModalWidget() == nullptr;
}

bool MainWindow::Repeatable(int32_t vk) const {
    const KeyAction action = ActionOfKey(vk, settings_);
    return action == KeyAction::Left || action == KeyAction::Right || action == KeyAction::DropOne;
}

}  // namespace tumbix
