// The main window's events as the game receives them: the record of each game, the high-score
// table, and replays of recorded games.
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QToolButton>
#include <cstdio>
#include <string>

#include "app/dialogs/high_score_window.h"
#include "app/dialogs/record_verification.h"
#include "app/window/live_texts.h"
#include "app/window/main_window.h"
#include "app/window/window_title.h"
#include "resources/titles.h"
#include "session/verify.h"
#include "widgets/centered_message_box.h"
#include "widgets/key_guard.h"

namespace tumbix {

namespace {

// Formats on a 24-hour clock with fixed-width, zero-padded fields, so the texts of two times sort
// in the same order as the times. Open stamps the record with it, and Close dates the table row
// with it.
QString DateText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

// Starts a game's record. On success the file is open for appending, and the start time's text is
// returned. Nullopt means the game is played but never written.
std::optional<std::string> MainWindow::Open() {
    if (!records_.Usable()) {
        return std::nullopt;  // no data folder to keep records in
    }
    // Taken before the file is made. The file is created from this time, and Close dates the table
    // row with the same value.
    recordStarted_ = QDateTime::currentDateTime();
    QString path;
    std::string why;
    const int fd = records_.CreateRecord(recordStarted_, &path, &why);
    // Kept even when creation fails, so the message below and a later Close can still name the
    // file.
    recordPath_ = path;
    // Unbuffered: a write that fails (a full disk) says so at once, where it is checked.
    if (fd < 0 ||
        !recordFile_.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                          QFileDevice::AutoCloseHandle)) {
        // A failed record does not stop the game. The reason goes to stderr, and the caller gets
        // no start stamp.
        std::fprintf(stderr,
                     "tumbix: cannot write the game record %s (%s); the game goes "
                     "unrecorded\n",
                     qPrintable(path), why.c_str());
        return std::nullopt;
    }
    // Each new record starts able to report one write failure of its own.
    recordWriteFailed_ = false;
    return DateText(recordStarted_).toStdString();
}

// The flag argument is unused, since every write goes out at once on the unbuffered file. A short
// write, with fewer bytes written than asked, counts as a failure.
void MainWindow::Append(std::string_view text, bool) {
    // Each write reaches the file at once, so a crash still leaves the game up to here.
    if (recordFile_.isOpen() && !recordWriteFailed_ &&
        recordFile_.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        recordWriteFailed_ = true;  // told once; the game goes on
        // Once the flag is set, the condition above short-circuits, so later text is dropped
        // without a second message.
        std::fprintf(stderr, "tumbix: the game record %s could not be written (%s)\n",
                     qPrintable(recordPath_), qPrintable(recordFile_.errorString()));
    }
}

std::string MainWindow::Bindings() {
    return BindingsText(bindings_);
}

std::string MainWindow::LocalTime() {
    return DateText(QDateTime::currentDateTime()).toStdString();
}

// Ends the record and, only for a game over, enters the score. Any other how leaves rank empty, so
// nothing is saved and no table is shown.
void MainWindow::Close(const GameSummary& summary, std::string_view how) {
    // Taken before closing. The table row refers to the record by its file name, not its full
    // path.
    const QString name = QFileInfo(recordPath_).fileName();
    recordFile_.close();

    std::vector<HighScore> table = records_.LoadHighScores();
    std::optional<size_t> rank;
    if (how == "game over") {
        rank = EnterHighScore(
            table, {summary, DateText(recordStarted_).toStdString(), name.toStdString()});
        std::string why;
        // Only a game that ranked is saved. A failed save is reported on stderr and not retried.
        if (rank && !records_.SaveHighScores(table, &why)) {
            std::fprintf(stderr,
                         "tumbix: the high-score table was not saved and is kept as it was: "
                         "%s\n",
                         why.c_str());
        }
    }
    // Called at every end, ranked or not, with the table as it stands after any entry.
    records_.Prune(table);
    // The notice of the game's end has been closed by now: the table follows it.
    if (rank && !closed_) {
        ShowHighScores(rank);
    }
}

// marked is the row to highlight, or none. The rows are reloaded from the store at each call, so
// an open table is refreshed rather than a second one opened.
void MainWindow::ShowHighScores(std::optional<size_t> marked) {
    std::vector<HighScore> scores = records_.LoadHighScores();
    std::vector<HighScoreWindow::Row> rows;
    for (const HighScore& row : scores) {
        // Every row starts unverified. The background check below sets each row by index as its
        // record is checked.
        rows.push_back({row, false});
    }
    // One table: an open one is brought up to date and to the front.
    if (highScores_) {
        highScores_->SetRows(std::move(rows), marked);
    } else {
        highScores_ = new HighScoreWindow(std::move(rows), marked, this);
        connect(highScores_, &HighScoreWindow::replayRequested, this, &MainWindow::StartReplay);
    }
    // The callback captures this local pointer, not the member, so it always names the window it
    // was started for.
    HighScoreWindow* window = highScores_;
    // Exports take the games folder and the player's zoom setting.
    window->SetExportSource(records_.GamesFolder(), comfort_.zoom);
    VerifyInBackground(window, records_, std::move(scores),
                       [window](size_t row, bool verified) { window->SetVerified(row, verified); });
    highScores_->show();
    highScores_->raise();
    highScores_->activateWindow();
}

// Built once and left hidden. StartReplay shows it, and LeaveReplay hides it.
void MainWindow::BuildReplayBar() {
    replayBar_ = new QWidget(this);
    // The bar takes the width the well gives the window and never widens it.
    replayBar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(replayBar_);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    // A shared maker for the tool buttons. Each gets a glyph, a tooltip, no focus, and a place in
    // the row in the order of the calls.
    const auto button = [&](const QString& text, const char* tip) {
        auto* b = new QToolButton(replayBar_);
        b->setText(text);
        // QT_TR_NOOP only marks the source for extraction. tr() translates it whenever this setter
        // held by texts_ runs, and tip points at a string literal that lives for the whole
        // program.
        texts_->Set([b, tip] { b->setToolTip(tr(tip)); });
        b->setFocusPolicy(Qt::NoFocus);  // the keys stay the game window's
        row->addWidget(b);
        return b;
    };
    replayBack_ = button(QStringLiteral("◀"), QT_TR_NOOP("前の着地へ (←、一時停止中)"));
    replayPause_ = button(QStringLiteral("Ⅱ"), QT_TR_NOOP("一時停止・再開 (P)"));
    replayForward_ = button(QStringLiteral("▶"), QT_TR_NOOP("次の着地へ (→、一時停止中)"));
    replaySpeed_ = new QComboBox(replayBar_);
    replaySpeed_->setFocusPolicy(Qt::NoFocus);
    // Items carry their speed as data and start with no text. The setter below writes each label
    // from that data, so the 2 item takes 2 as its %1.
    for (const int speed : {1, 2, 4}) {
        replaySpeed_->addItem(QString(), speed);
    }
    texts_->Set([this] {
        for (int i = 0; i < replaySpeed_->count(); ++i) {
            replaySpeed_->setItemText(i, tr("%1倍").arg(replaySpeed_->itemData(i).toInt()));
        }
        replaySpeed_->setToolTip(tr("再生の速さ (1, 2, 4)"));
    });
    row->addWidget(replaySpeed_);
    QToolButton* end = button(QStringLiteral("■"), QT_TR_NOOP("再生を終える (S、Esc)"));
    row->addStretch(1);
    // Asks for the opposite of the session's current pause state, so one button both pauses and
    // resumes.
    connect(replayPause_, &QToolButton::clicked, this,
            [this] { PauseReplay(!session_.ReplayPaused()); });
    connect(replayBack_, &QToolButton::clicked, this, [this] { StepReplay(-1); });
    connect(replayForward_, &QToolButton::clicked, this, [this] { StepReplay(+1); });
    // The speed is read from the chosen item's data, not taken from its index.
    connect(replaySpeed_, &QComboBox::activated, this,
            [this](int index) { SetReplaySpeed(replaySpeed_->itemData(index).toInt()); });
    // Ending goes through the Stop command, the same path Esc takes in ReplayKey.
    connect(end, &QToolButton::clicked, this, [this] { RunMenuCommand(Command::Stop); });
    replayBar_->hide();
}

// Keys handled during a replay; true means the key was used. Digit keys give the speed by
// subtracting Key_0, so Key_4 gives 4. Key_3 falls to the default and returns false, as there is
// no 3 item.
bool MainWindow::ReplayKey(int qtKey) {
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
            RunMenuCommand(Command::Stop);
            return true;
        default:
            return false;
    }
}

// Has no effect before a replay starts or after it has finished.
void MainWindow::PauseReplay(bool paused) {
    if (!session_.Replaying() || session_.ReplayOver()) {
        return;
    }
    // The session's result goes to Arm, and then the controls follow the new state.
    Arm(session_.PauseReplay(paused, NowTime()));
    ShowReplayPause();
}

void MainWindow::ShowReplayPause() {
    if (!session_.Replaying() || session_.ReplayOver()) {
        return;
    }
    // When paused, the button shows the resume glyph, the step buttons are on (StepReplay acts
    // only when paused), and the title carries the paused note.
    const bool now = session_.ReplayPaused();
    replayPause_->setText(now ? QStringLiteral("▷") : QStringLiteral("Ⅱ"));
    replayBack_->setEnabled(now);
    replayForward_->setEnabled(now);
    setWindowTitle(now ? ReplayTitleText() + tr(kReplayPausedNote) : ReplayTitleText());
}

// direction is -1 or +1, one landing back or forward, from the buttons or the arrow keys.
void MainWindow::StepReplay(int direction) {
    if (!session_.ReplayPaused()) {
        return;  // steps are taken from a paused replay
    }
    Arm(session_.StepReplay(direction, NowTime()));
    // A step may end the replay, and then nothing is redrawn.
    if (!session_.Replaying() || session_.ReplayOver()) {
        return;
    }
    // The jump drew nothing on its way: the picture is rebuilt from where it ended.
    FormPaint();
    // The four counter boxes are indexed by the Counter values 0 to 3 and refilled from the game's
    // counters after the jump.
    for (size_t i = 0; i < 4; ++i) {
        const auto counter = static_cast<Counter>(i);
        area_.boxes[i]->setText(QString::fromStdString(game().counters().Text(counter)));
    }
    Flush();
}

// Ignored outside a replay. Works whether the replay is paused or running.
void MainWindow::SetReplaySpeed(int speed) {
    if (!session_.Replaying()) {
        return;
    }
    Arm(session_.SetReplaySpeed(speed, NowTime()));
    // Afterwards the combo shows the session's speed, not the one asked for, so it matches what is
    // in effect.
    replaySpeed_->setCurrentIndex(replaySpeed_->findData(session_.ReplaySpeed()));
}

// recordName names a record in the games folder. Refused while a replay runs, while a game is
// under way, or during a step.
void MainWindow::StartReplay(const QString& recordName, int speed) {
    if (session_.Replaying() || game().State() != GameState::Idle || InStep()) {
        return;
    }
    std::string error;
    const std::optional<std::string> text =
        records_.ReadRecordText(recordName.toStdString(), &error);
    std::optional<ReplayScript> script;
    if (text) {
        try {
            script = ReadRecord(*text);
        } catch (const ScriptError& e) {
            // A parse error is reported with the record line where it stopped. A read error keeps
            // the store's own text in error.
            error = "line " + std::to_string(e.line()) + ": " + e.what();
        }
    }
    // Either failure shows one warning naming the record, and the game stays idle.
    if (!script) {
        CenteredMessageDlg(
            this, tr("記録を再生できません\n%1: %2").arg(recordName, QString::fromStdString(error)),
            MessageType::Warning, QMessageBox::Ok, 0);
        return;
    }
    // Kept so that LeaveReplay can mark this record's row in the table.
    replayRecord_ = recordName;
    Arm(session_.StartReplay(std::move(*script), speed, NowTime()));
    setWindowTitle(ReplayTitleText());
    replaySpeed_->setCurrentIndex(replaySpeed_->findData(session_.ReplaySpeed()));
    // A replay starts running, so the pause glyph shows and the step buttons stay off until it is
    // paused.
    replayPause_->setText(QStringLiteral("Ⅱ"));
    replayBack_->setEnabled(false);
    replayForward_->setEnabled(false);
    replayBar_->show();
    UpdateCommandStates();
}

void MainWindow::ReplayEnded(bool complete) {
    // An incomplete replay or a closed window skips the closing notice and leaves at once.
    if (!complete || closed_) {
        LeaveReplay(complete);
        return;
    }
    // The board shows where the game ended until the replay's own short notice is closed.
    Flush();
    // LeaveReplay(true) runs only when the notice is answered.
    notice_ = OpenCenteredMessage(this, tr("再生終了"), MessageType::Custom, QMessageBox::Ok,
                                  [this](ModalResult) { LeaveReplay(true); });
    IgnoreHastyKeys(notice_, kNoticeKeyGuard);
}

void MainWindow::LeaveReplay(bool complete) {
    if (!session_.Replaying()) {
        return;
    }
    // The final counters are read before the session leaves the replay and resets the board. They
    // go out as four texts joined by spaces, in the order Score, Keshi, Kazu, Rensa.
    const Counters& c = game().counters();
    const QString counters =
        QString::fromStdString(c.Text(Counter::Score) + ' ' + c.Text(Counter::Keshi) + ' ' +
                               c.Text(Counter::Kazu) + ' ' + c.Text(Counter::Rensa));
    // Afterwards the board is as after Stop, in the player's own options.
    session_.LeaveReplay();
    replayBar_->hide();
    setWindowTitle(TitleText(game().State()));
    UpdateCommandStates();
    // Emitted even after the window has closed. Only the table below is skipped then.
    emit replayFinished(complete, counters);
    if (closed_) {
        return;
    }
    // Back to the table, with the replayed game's row chosen.
    const std::vector<HighScore> table = records_.LoadHighScores();
    std::optional<size_t> row;
    // If several rows name the record, the last one wins. With no match, nothing is marked and the
    // table still opens.
    for (size_t i = 0; i < table.size(); ++i) {
        if (QString::fromStdString(table[i].record) == replayRecord_) {
            row = i;
        }
    }
    ShowHighScores(row);
}

}  // namespace tumbix
