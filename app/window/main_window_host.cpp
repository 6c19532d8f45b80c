// What the session asks of the main window (drawing, counters, sounds, the title, the
// game-over notice), the timer that resumes it, and the application-wide input hook.
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "app/dialogs/help_window.h"
#include "app/dialogs/key_binding_dialog.h"
#include "app/input/key_codes.h"
#include "app/picture/client_area.h"
#include "app/picture/gothic_font.h"
#include "app/window/comfort_options.h"
#include "app/window/main_window.h"
#include "app/window/window_title.h"
#include "core/layout.h"
#include "resources/string_table.h"
#include "sound/sound_effects.h"
#include "widgets/box_placement.h"
#include "widgets/centered_message_box.h"
#include "widgets/etched_panel.h"
#include "widgets/key_guard.h"

namespace tumbix {

void MainWindow::DrawTile(int32_t x, int32_t y, int32_t k) {
    area_.well->DrawImage(kTileSize * x, kTileSize * y, tiles_.Scaled(k, area_.well->Scale()));
}

void MainWindow::DrawPreviewTile(int32_t i, int32_t k) {
    area_.preview->DrawImage(kTileSize, kTileSize * i, tiles_.Scaled(k, area_.preview->Scale()));
}

void MainWindow::FillWellBlack() {
    area_.well->FillBlack();
}

void MainWindow::FillPreviewBlack() {
    area_.preview->FillBlack();
}

void MainWindow::FitLayout(int32_t sizeX, int32_t sizeY) {
    const bool newSize = wellSize_.x != sizeX || wellSize_.y != sizeY;
    wellSize_ = {sizeX, sizeY};
    const WindowLayout l = LayoutFor(sizeX, sizeY);
    area_.well->SetBoxSize(l.well.width, l.well.height, zoom_);
    PlaceControls();
    if (newSize) {
        FitZoomToScreen();  // a bigger well may not fit the screen at this zoom any more
    }
}

void MainWindow::PlaceControls() {
    area_.area->setFixedSize(PlaceClientAreaWidgets(area_, wellSize_.x, wellSize_.y, zoom_));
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
    area_.boxes[static_cast<size_t>(counter)]->setText(QString::fromStdString(text));
}

void MainWindow::Flush() {
    // Before a wait, everything drawn so far goes on the screen, so each chain step is seen.
    area_.well->Flush();
    area_.preview->Flush();
    area_.panel->repaint();
}

int32_t MainWindow::PlayEffect(SoundEffect effect, bool synchronous) {
    emit effectRequested(EffectNumber(effect), synchronous);
    if (!effects_) {
        return 0;
    }
    return static_cast<int32_t>(effects_->Play(settings(), effect).count());
}

void MainWindow::Beep(BeepKind kind) {
    if (effects_) {
        effects_->Beep(kind);
    }
}

void MainWindow::ShowState(GameState state) {
    setWindowTitle(session_.Replaying() ? ReplayTitleText() : TitleText(state));
    UpdateCommandStates();
}

void MainWindow::ShowGameOver() {
    const std::string_view text = LoadStr(kStrGameOver);
    notice_ = OpenCenteredMessage(
        this, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
        MessageType::Custom, QMessageBox::Ok,
        [this](ModalResult) { Arm(session_.NoticeClosed(NowTime())); });
    // The drop key that ended the game, held or pressed once more, must not close the notice
    // before it is seen.
    IgnoreHastyKeys(notice_, kNoticeKeyGuard);
}

void MainWindow::DismissGameOver() {
    if (notice_) {
        notice_->close();
    }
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
    tumbix::FormPaint(session_.game(), *this);
}

void MainWindow::Timer1Timer() {
    tickPosted_ = false;
    if (!closed_) {
        Arm(session_.Tick(NowTime()));
    }
}

Now MainWindow::NowTime() {
    using namespace std::chrono;
    const auto steady = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    // The time of day in UTC straight from the system clock (Unix time has no leap seconds):
    // the same value as QDateTime's, without building a date on every key.
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;
    return {steady.count(), static_cast<uint32_t>(sinceEpoch.count() % kDayMs)};
}

void MainWindow::Arm(Wake wake) {
    if (closed_ || wake.kind != Wake::Kind::After) {
        resumeTimer_.stop();  // nothing to wait for, or the notice's closing resumes
        return;
    }
    resumeTimer_.start(static_cast<int>(wake.ms));
}

void MainWindow::ResumeSession() {
    Arm(session_.Resume(NowTime()));
}

void MainWindow::RunModal(const std::function<void()>& show) {
    session_.BeginModal();
    show();
    // What waited acts from the resume timer, once the command that opened the dialog has
    // done its part (the settings' board reset comes first).
    Arm(session_.EndModal(NowTime()));
}

void MainWindow::RunCommand(int command) {
    if (command == kTaskChooseVolume) {
        ChooseVolume();
    } else if (command == kTaskBindKeys) {
        ChooseBindings();
    } else if (command == kTaskRepaint) {
        FormPaint();
    } else {
        RunMenuCommand(static_cast<Command>(command));
    }
}

void MainWindow::StepEnded() {
    emit stepFinished();
}

void MainWindow::BoardCleared() {
    emit boardReset();
}

void MainWindow::ReportError(const std::string& message) {
    // A dialog like the window's others: no input reaches the game under it.
    RunModal([&] {
        CenteredMessageDlg(this, QString::fromStdString(message), MessageType::Error,
                           QMessageBox::Ok, 0);
    });
}

void MainWindow::PlayerInput(const InputMessage& message) {
    if (!closed_) {
        Arm(session_.Input(message, NowTime()));
    }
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
        windowHandle()->isExposed() && !session_.InStep()) {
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
    if (player_ && settings().Sound) {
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
    // Nor is a key pressed to bind it.
    if (bindingDialog_ && receiver == bindingDialog_->windowHandle()) {
        return;
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    // A replay takes no play input; its own keys act on the main window only, with nothing
    // open over it.
    if (session_.Replaying()) {
        if (press && NothingOverTheWindow(receiver)) {
            ReplayKey(key.key());
        }
        return;
    }
    // The player's own keys: a bound key acts as its action (Start, Stop and Pause through
    // the menu's shortcuts), and a key that a listed action took from another does nothing.
    if (const std::optional<BoundInput> input = InputOfKeyEvent(key)) {
        const InputMeaning meaning = MeaningOf(*input, bindings_, session_.settings());
        if (meaning.kind == InputMeaning::Kind::Bound) {
            if (IsPlayAction(meaning.action) &&
                boundKeysSeen_.Accept(input->code, press, key.isAutoRepeat(), key.timestamp())) {
                BoundPlayInput(meaning.action, press, key.isAutoRepeat(), comfort_.ownRepeat);
            }
            return;
        }
        if (meaning.kind == InputMeaning::Kind::Unbound) {
            return;
        }
    }
    const int32_t vk = VirtualKeyOf(key);
    if (vk == 0 || !keysSeen_.Accept(vk, press, key.isAutoRepeat(), key.timestamp())) {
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
    return vk == kVkEscape || ActionOfKey(vk, session_.settings()) == KeyAction::PauseMinimise;
}

bool MainWindow::NothingOverTheWindow(const QObject* receiver) const {
    // An open menu or popup takes its keys through the window that has the focus, the main
    // window's own: the open popup tells them apart.
    return receiver == windowHandle() && QApplication::activePopupWidget() == nullptr &&
           QApplication::activeModalWidget() == nullptr;
}

bool MainWindow::Repeatable(int32_t vk) const {
    return Repeatable(ActionOfKey(vk, session_.settings()));
}

bool MainWindow::Repeatable(KeyAction action) {
    return action == KeyAction::Left || action == KeyAction::Right || action == KeyAction::DropOne;
}

}  // namespace tumbix
