// The main window's events as the game receives them: the record of each game, the high-score
// table, and replays of recorded games.
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <string>

#include "app/high_score_window.h"
#include "app/main_window.h"
#include "app/window_title.h"
#include "components/centered_message_box.h"
#include "session/verify.h"

namespace tumbix {

namespace {

// Records larger than this are not ones the program wrote: a replay or a check refuses them.
constexpr qint64 kMaxRecordBytes = 64LL << 20;

// Seconds-precision local time text; Open returns it and Close dates the high-score row with it,
// so a row and its record carry the same stamp.
QString DateText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::optional<std::string> ReadSmallFile(const QString& path) {
    QFile file(path);
    // A file that will not open, or is bigger than kMaxRecordBytes (64 MiB), gives nullopt before
    // anything is read, so callers treat it as unreadable.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRecordBytes) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

std::optional<std::string> MainWindow::Open() {
    if (!records_.Usable()) {
        return std::nullopt;  // no data folder to keep records in
    }
    // Kept for Close to date the high-score row; the new record's path is also derived from it, so
    // it must be set before the path is.
    recordStarted_ = QDateTime::currentDateTime();
    recordFile_.setFileName(records_.NewRecordPath(recordStarted_));
    // The games folder is made first, since the file cannot be opened in a folder that does not
    // exist; on failure the game goes unrecorded.
    if (!QDir().mkpath(records_.GamesFolder()) ||
        !recordFile_.open(QIODevice::WriteOnly | QIODevice::Append)) {
        std::fprintf(stderr, "tumbix: cannot write the game record %s; the game goes unrecorded\n",
                     qPrintable(recordFile_.fileName()));
        return std::nullopt;
    }
    return DateText(recordStarted_).toStdString();
}

void MainWindow::Append(std::string_view text, bool flush) {
    recordFile_.write(text.data(), static_cast<qint64>(text.size()));
    if (flush) {
        recordFile_.flush();  // a crash still leaves the game up to here
    }
}

std::string MainWindow::LocalTime() {
    return DateText(QDateTime::currentDateTime()).toStdString();
}

void MainWindow::Close(const GameSummary& summary, std::string_view how) {
    // Only the bare file name goes into the row; RecordVerified and StartReplay turn it back into
    // a path with RecordPath.
    const QString name = QFileInfo(recordFile_.fileName()).fileName();
    recordFile_.close();

    std::vector<HighScore> table = records_.LoadHighScores();
    std::optional<size_t> rank;
    // Only a game that ends with "game over" can enter the table, and only a game that ranked
    // causes a save.
    if (how == "game over") {
        rank = EnterHighScore(
            table, {summary, DateText(recordStarted_).toStdString(), name.toStdString()});
        if (rank && !records_.SaveHighScores(table)) {
            std::fprintf(stderr, "tumbix: cannot write the high-score table\n");
        }
    }
    // Runs on every close, ranked or not, with the table as it now stands.
    records_.Prune(table);
    // The notice of the game's end has been closed by now: the table follows it.
    if (rank && !closed_) {
        ShowHighScores(rank);
    }
}

// A row is verified only if its record reads, its replay's status is 0, and the first
// space-separated field of the final counters equals the row's score: for example, "1200 34 56 3"
// gives 1200.
bool MainWindow::RecordVerified(const HighScore& row) const {
    const std::optional<std::string> text = ReadSmallFile(records_.RecordPath(row.record));
    if (!text) {
        return false;
    }
    try {
        ReplayScript script = ReadRecord(*text);
        // Copied because the script is moved into VerifyReplay on the next line.
        const std::string counters = script.finalCounters;
        return VerifyReplay(std::move(script)).status == 0 && !counters.empty() &&
               std::stoll(counters.substr(0, counters.find(' '))) == row.game.score;
    } catch (const ScriptError&) {
        return false;
    }
}

void MainWindow::ShowHighScores(std::optional<size_t> marked) {
    std::vector<HighScoreWindow::Row> rows;
    // Each row's record is read and replayed here, so opening the table costs one verification per
    // row.
    for (const HighScore& row : records_.LoadHighScores()) {
        rows.push_back({row, RecordVerified(row)});
    }
    auto* window = new HighScoreWindow(std::move(rows), marked, this);
    window->SetExportSource(records_.GamesFolder(), comfort_.zoom);
    connect(window, &HighScoreWindow::replayRequested, this, &MainWindow::StartReplay);
    window->show();
}

void MainWindow::StartReplay(const QString& recordName, int speed) {
    // A replay starts only when none is running, the game is Idle and no step is under way;
    // otherwise the request is dropped silently.
    if (session_.Replaying() || game().State() != GameState::Idle || InStep()) {
        return;
    }
    const std::optional<std::string> text =
        ReadSmallFile(records_.RecordPath(recordName.toStdString()));
    // The default message for an unreadable file; a parse error replaces it with the error's line
    // number and text.
    std::string error = "the record cannot be read";
    std::optional<ReplayScript> script;
    if (text) {
        try {
            script = ReadRecord(*text);
        } catch (const ScriptError& e) {
            error = "line " + std::to_string(e.line()) + ": " + e.what();
        }
    }
    if (!script) {
        CenteredMessageDlg(this,
                           QStringLiteral("記録を再生できません\n%1: %2")
                               .arg(recordName, QString::fromStdString(error)),
                           MessageType::Warning, QMessageBox::Ok, 0);
        return;
    }
    Arm(session_.StartReplay(std::move(*script), speed, NowTime()));
    setWindowTitle(ReplayTitleText());
}

void MainWindow::ReplayEnded(bool complete) {
    const Counters& c = game().counters();
    // Read before LeaveReplay, which returns the board to its pre-replay state, so the replay's
    // own final counters are reported, space-separated as "Score Keshi Kazu Rensa".
    const QString counters =
        QString::fromStdString(c.Text(Counter::Score) + ' ' + c.Text(Counter::Keshi) + ' ' +
                               c.Text(Counter::Kazu) + ' ' + c.Text(Counter::Rensa));
    // Afterwards the board is as after Stop, in the player's own options.
    session_.LeaveReplay();
    setWindowTitle(TitleText(game().State()));
    emit replayFinished(complete, counters);
}

}  // namespace tumbix
