// What the session asks of the main window (drawing, counters, sounds, the title, the
// game-over notice), the timer that resumes it, the application-wide event hook, and replays.
#include <QApplication>
#include <QMessageBox>
#include <QWindow>
#include <cstdio>

#include "app/dialogs/high_score_window.h"
#include "app/dialogs/record_verification.h"
#include "app/window/main_window.h"
#include "app/window/outside_record.h"
#include "app/window/window_title.h"
#include "core/layout.h"
#include "resources/string_table.h"
#include "session/daily_entry.h"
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
    placement_->FitWell(sizeX, sizeY);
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
    return static_cast<int32_t>(sound_.Play(settings(), effect).count());
}

void MainWindow::Beep(BeepKind kind) {
    sound_.Beep(kind);
}

void MainWindow::ShowState(GameState state) {
    setWindowTitle(session_.Replaying() ? ReplayTitleText() : TitleText(state));
    UpdateCommandStates();
}

void MainWindow::ShowGameOver() {
    const std::string_view text = LoadStr(kStrGameOver);
    QString notice = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // A daily game's end says what it counts for: the day's result is the first one only.
    if (const std::optional<DailyStanding> standing =
            StandingOfEndingGame(records_.Store().LoadDailyResults(), session_)) {
        notice +=
            QStringLiteral("\n\n") + (*standing == DailyStanding::Result
                                          ? tr("今日のゲームの結果になりました")
                                          : tr("今日のゲームの練習でした（結果は最初の１回）"));
    }
    notice_ = OpenCenteredMessage(this, notice, MessageType::Custom, QMessageBox::Ok,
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
    placement_->Centre();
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
        settingsMenu_->ChooseVolume();
    } else if (command == kTaskBindKeys) {
        settingsMenu_->ChooseBindings();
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
    if (watched == windowHandle()) {
        placement_->WindowEvent(event->type());
    }
    // While a step waits the canvases hold what the player should see; only between steps
    // is the picture rebuilt from the game.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle() &&
        windowHandle()->isExposed() && !session_.InStep()) {
        FormPaint();
    }
    // A key that is a menu shortcut arrives as a shortcut override only, not as a key press.
    if (!sound_.Prepared() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride ||
         event->type() == QEvent::MouseButtonPress)) {
        PrepareSound();
    }
    router_->Event(watched, event);
    return false;  // the hook never consumes an event
}

void MainWindow::PrepareSound() {
    sound_.Prepare(settings().Sound);
}

// --- The high-score table and replays ---

void MainWindow::ShowHighScores(std::optional<size_t> marked) {
    std::vector<HighScore> scores = records_.Store().LoadHighScores();
    std::vector<HighScoreWindow::Row> rows;
    for (const HighScore& row : scores) {
        rows.push_back({row, false});
    }
    // One table: an open one is brought up to date and to the front.
    if (highScores_) {
        highScores_->SetRows(std::move(rows), marked);
    } else {
        highScores_ = new HighScoreWindow(std::move(rows), marked, this);
        connect(highScores_, &HighScoreWindow::replayRequested, this, &MainWindow::StartReplay);
    }
    HighScoreWindow* window = highScores_;
    window->SetExportSource(records_.Store().GamesFolder(), comfort_.zoom);
    window->SetLinkSite(QString::fromStdString(linkSite_));
    VerifyInBackground(window, records_.Store(), std::move(scores),
                       [window](size_t row, bool verified) { window->SetVerified(row, verified); });
    highScores_->show();
    highScores_->raise();
    highScores_->activateWindow();
}

void MainWindow::StartReplay(const QString& recordName, int speed) {
    if (session_.Replaying() || game().State() != GameState::Idle || InStep()) {
        return;
    }
    std::string error;
    std::optional<ReplayScript> script = records_.ReadReplay(recordName, &error);
    if (!script) {
        CenteredMessageDlg(
            this, tr("記録を再生できません\n%1: %2").arg(recordName, QString::fromStdString(error)),
            MessageType::Warning, QMessageBox::Ok, 0);
        return;
    }
    BeginReplay(std::move(*script), recordName, speed);
}

void MainWindow::OpenRecord(const QString& fileOrLink) {
    if (session_.Replaying() || game().State() != GameState::Idle || InStep()) {
        return;
    }
    OutsideRecord record = ReadOutsideRecord(fileOrLink);
    if (!record.script) {
        // Also for a terminal: a record handed over on the command line may have no one
        // watching the window.
        std::fprintf(stderr, "tumbix: %s: %s (not replayed)\n", qPrintable(record.shown),
                     record.why.c_str());
        CenteredMessageDlg(this,
                           tr("記録を再生できません\n%1: %2")
                               .arg(record.shown, QString::fromStdString(record.why)),
                           MessageType::Warning, QMessageBox::Ok, 0);
        return;
    }
    BeginReplay(std::move(*record.script), QString(), 1);
}

void MainWindow::BeginReplay(ReplayScript script, const QString& recordName, int speed) {
    replayRecord_ = recordName;
    Arm(session_.StartReplay(std::move(script), speed, NowTime()));
    setWindowTitle(ReplayTitleText());
    replayBar_->Start();
    UpdateCommandStates();
}

void MainWindow::ReplayEnded(bool complete) {
    if (!complete || closed_) {
        LeaveReplay(complete);
        return;
    }
    // The board shows where the game ended until the replay's own short notice is closed.
    Flush();
    notice_ = OpenCenteredMessage(this, tr("再生終了"), MessageType::Custom, QMessageBox::Ok,
                                  [this](ModalResult) { LeaveReplay(true); });
    IgnoreHastyKeys(notice_, kNoticeKeyGuard);
}

void MainWindow::LeaveReplay(bool complete) {
    if (!session_.Replaying()) {
        return;
    }
    const Counters& c = game().counters();
    const QString counters =
        QString::fromStdString(c.Text(Counter::Score) + ' ' + c.Text(Counter::Keshi) + ' ' +
                               c.Text(Counter::Kazu) + ' ' + c.Text(Counter::Rensa));
    // Afterwards the board is as after Stop, in the player's own options.
    session_.LeaveReplay();
    replayBar_->hide();
    setWindowTitle(TitleText(game().State()));
    UpdateCommandStates();
    emit replayFinished(complete, counters);
    if (closed_) {
        return;
    }
    // Back to the table, with the replayed game's row chosen; a record from elsewhere has no
    // row there, and its player came for that game alone.
    if (!replayRecord_.isEmpty()) {
        ShowHighScores(records_.RowOf(replayRecord_));
    }
}

}  // namespace tumbix
