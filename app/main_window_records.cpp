// The main window's events as the game receives them: the record of each game, the high-score
// table, and replays of recorded games.
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <sstream>
#include <string>

#include "app/high_score_window.h"
#include "app/main_window.h"
#include "app/window_title.h"
#include "components/centered_message_box.h"
#include "tools/tumbix_sim/verify.h"

namespace tumbix {

namespace {

// Records larger than this are not ones the program wrote: a replay or a check refuses them.
constexpr qint64 kMaxRecordBytes = 64LL << 20;

QString DateText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::optional<std::string> ReadSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRecordBytes) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

void MainWindow::Deliver(const GameEvent& event, StepOrigin origin) {
    if (!replaying_ && event.kind == GameEvent::Kind::Start && game_.State() == GameState::Idle) {
        BeginRecord();
    }
    // Stop, and Start from Idle, empty the well and zero the counters.
    const bool resets = event.kind == GameEvent::Kind::Stop ||
                        (event.kind == GameEvent::Kind::Start && game_.State() == GameState::Idle);
    msSincePrevious_ = sinceEvent_.isValid() ? sinceEvent_.restart() : 0;
    handling_ = event;
    clockLatched_ = false;
    clockRead_ = false;
    const StepStatus status = Apply(game_, event);
    if (resets) {
        emit boardReset();
    }
    Continue(status, origin);
}

void MainWindow::EventHandled() {
    if (!handling_) {
        return;
    }
    const GameEvent event = *handling_;
    handling_.reset();
    if (!recorder_.Recording()) {
        return;
    }
    const bool landed = recorder_.Handled(
        game_, event, clockRead_ ? std::optional(clockLatch_) : std::nullopt, msSincePrevious_);
    WriteRecordText(landed);
    if (game_.State() == GameState::Idle) {
        EndRecord(event.kind == GameEvent::Kind::Stop ? "stop" : "game over");
    }
}

void MainWindow::BeginRecord() {
    if (!records_.Usable()) {
        return;  // no data folder to keep records in
    }
    recordStarted_ = QDateTime::currentDateTime();
    recordFile_.setFileName(records_.NewRecordPath(recordStarted_));
    if (!QDir().mkpath(records_.GamesFolder()) ||
        !recordFile_.open(QIODevice::WriteOnly | QIODevice::Append)) {
        std::fprintf(stderr, "tumbix: cannot write the game record %s; the game goes unrecorded\n",
                     qPrintable(recordFile_.fileName()));
        return;
    }
    recorder_.Begin(game_, TUMBIX_VERSION, DateText(recordStarted_).toStdString());
    sinceEvent_.start();
    WriteRecordText(true);
}

void MainWindow::WriteRecordText(bool flush) {
    const std::string text = recorder_.TakeText(flush);
    recordFile_.write(text.data(), static_cast<qint64>(text.size()));
    if (flush) {
        recordFile_.flush();  // a crash still leaves the game up to here
    }
}

void MainWindow::EndRecord(std::string_view how) {
    const GameSummary summary =
        recorder_.End(game_, how, DateText(QDateTime::currentDateTime()).toStdString());
    WriteRecordText(true);
    const QString name = QFileInfo(recordFile_.fileName()).fileName();
    recordFile_.close();

    std::vector<HighScore> table = records_.LoadHighScores();
    std::optional<size_t> rank;
    if (how == "game over") {
        rank = EnterHighScore(
            table, {summary, DateText(recordStarted_).toStdString(), name.toStdString()});
        if (rank && !records_.SaveHighScores(table)) {
            std::fprintf(stderr, "tumbix: cannot write the high-score table\n");
        }
    }
    records_.Prune(table);
    // The notice of the game's end has been closed by now: the table follows it.
    if (rank && !closed_) {
        ShowHighScores(rank);
    }
}

bool MainWindow::RecordVerified(const HighScore& row) const {
    const std::optional<std::string> text = ReadSmallFile(records_.RecordPath(row.record));
    if (!text) {
        return false;
    }
    std::istringstream in(*text);
    if (sim::VerifyRecord(in).status != 0) {
        return false;
    }
    const std::optional<ReplayScript> script = ReadRecord(*text, nullptr);
    return script && !script->finalCounters.empty() &&
           std::stoll(script->finalCounters.substr(0, script->finalCounters.find(' '))) ==
               row.game.score;
}

void MainWindow::ShowHighScores(std::optional<size_t> marked) {
    std::vector<HighScoreWindow::Row> rows;
    for (const HighScore& row : records_.LoadHighScores()) {
        rows.push_back({row, RecordVerified(row)});
    }
    auto* window = new HighScoreWindow(std::move(rows), marked, this);
    connect(window, &HighScoreWindow::replayRequested, this, &MainWindow::StartReplay);
    window->show();
}

void MainWindow::StartReplay(const QString& recordName, int speed) {
    if (replaying_ || game_.State() != GameState::Idle || InStep()) {
        return;
    }
    const std::optional<std::string> text =
        ReadSmallFile(records_.RecordPath(recordName.toStdString()));
    std::string error = "the record cannot be read";
    const std::optional<ReplayScript> script = text ? ReadRecord(*text, &error) : std::nullopt;
    if (!script) {
        CenteredMessageDlg(
            this, tr("記録を再生できません\n%1: %2").arg(recordName, QString::fromStdString(error)),
            MessageType::Warning, QMessageBox::Ok, 0);
        return;
    }
    settingsBeforeReplay_ = settings_;
    replaying_ = true;
    setWindowTitle(ReplayTitleText());
    replay_->Start(*script, speed);
}

void MainWindow::ApplyReplaySetup(const ReplayStep& step) {
    using Kind = ReplayStep::Kind;
    switch (step.kind) {
        case Kind::Event:
            break;
        case Kind::Set:
            if (const StoredOption* option = FindOption(step.name)) {
                if (int32_t* value = IntegerField(settings_, *option)) {
                    *value = step.value;
                } else if (bool* flag = BooleanField(settings_, *option)) {
                    *flag = step.value != 0;
                }
            }
            break;
        case Kind::Size:
            settings_.SizeX = step.values[0];
            settings_.SizeY = step.values[1];
            game_.ResetBoard();
            break;
        case Kind::AfterNext:
            game_.queue().afterNext = {step.values[0], step.values[1], step.values[2]};
            break;
        case Kind::Clock:
            replayClock_ = static_cast<uint32_t>(step.value);
            break;
        case Kind::State:
            game_.SetStateQuietly(step.state);
            break;
        case Kind::Timer:
            timer1_.SetEnabled(step.value != 0);
            break;
    }
}

void MainWindow::EndReplay(bool complete) {
    if (InStep()) {
        FinishStepNow();  // a Stop during a wait: the replayed step is carried to its end
    }
    const Counters& c = game_.counters();
    const QString counters =
        QString::fromStdString(c.Text(Counter::Score) + ' ' + c.Text(Counter::Keshi) + ' ' +
                               c.Text(Counter::Kazu) + ' ' + c.Text(Counter::Rensa));
    replaying_ = false;
    settings_ = settingsBeforeReplay_;
    // Afterwards the board is as after Stop, in the player's own options.
    game_.GameStopClick();
    setWindowTitle(TitleText(game_.State()));
    emit boardReset();
    emit replayFinished(complete, counters);
}

}  // namespace tumbix
