// RecordKeeper: writing the record as the game goes, entering the table at its end, reading a
// record back for a replay.
#include "app/window/record_keeper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "session/daily_entry.h"
#include "widgets/centered_message_box.h"

namespace tumbix {

namespace {

QString DateText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

// bindings is called whenever a record's header needs the keys. entered receives the rank of each
// game over that enters the table. window parents the warning box.
RecordKeeper::RecordKeeper(QString folder, std::function<std::string()> bindings,
                           std::function<void(size_t rank)> entered, QWidget* window)
    : store_(std::move(folder)),
      bindings_(std::move(bindings)),
      entered_(std::move(entered)),
      window_(window) {}

std::optional<std::string> RecordKeeper::Open() {
    // Set before the folder check, so a game that goes unrecorded still dates its table row with
    // its own start.
    started_ = QDateTime::currentDateTime();
    if (!store_.Usable()) {
        // Kept for EndUnrecorded to tell the player.
        unkeptWhy_ = "there is no folder to keep game records in";
        return std::nullopt;
    }
    QString path;
    std::string why;
    const int fd = store_.CreateRecord(started_, &path, &why);
    path_ = path;
    // Unbuffered: a write that fails (a full disk) says so at once, where it is checked.
    if (fd < 0 || !file_.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                              QFileDevice::AutoCloseHandle)) {
        std::fprintf(stderr,
                     "tumbix: cannot write the game record %s (%s); the game goes "
                     "unrecorded\n",
                     qPrintable(path), why.c_str());
        // An empty reason from CreateRecord is replaced, so the player's message always has one.
        unkeptWhy_ = why.empty() ? "the record file cannot be made" : why;
        return std::nullopt;
    }
    writeFailed_ = false;
    return DateText(started_).toStdString();
}

// The flag is ignored. One short write marks failure and stops all further writes for this record.
void RecordKeeper::Append(std::string_view text, bool) {
    // Each write reaches the file at once, so a crash still leaves the game up to here.
    if (file_.isOpen() && !writeFailed_ &&
        file_.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        writeFailed_ = true;  // told once; the game goes on
        std::fprintf(stderr, "tumbix: the game record %s could not be written (%s)\n",
                     qPrintable(path_), qPrintable(file_.errorString()));
    }
}

std::string RecordKeeper::LocalTime() {
    return DateText(QDateTime::currentDateTime()).toStdString();
}

// The file is closed before the table is read. Daily results are entered for any how, but the
// table only for a game over.
void RecordKeeper::Close(const GameSummary& summary, std::string_view how) {
    const QString name = QFileInfo(path_).fileName();
    file_.close();

    std::vector<HighScore> table = store_.LoadHighScores();
    const std::optional<size_t> rank =
        how == "game over" ? Enter(table, summary, name) : std::nullopt;
    const DailyResults daily = EnterDaily(summary, how, name);
    // Prune is given the table, kRecordsKept and the records that the daily results name.
    store_.Prune(table, kRecordsKept, daily.Records());
    // entered_ is called only after the table and the daily results have been saved and pruned.
    if (rank) {
        entered_(*rank);
    }
}

// Loads the day's results and returns them. A game enters only when a session is kept and
// EnterDailyGame accepts it, and only then is the file rewritten.
DailyResults RecordKeeper::EnterDaily(const GameSummary& summary, std::string_view how,
                                      const QString& recordName) {
    DailyResults daily = store_.LoadDailyResults();
    if (session_ != nullptr &&
        EnterDailyGame(daily, *session_, summary, how, recordName.toStdString())) {
        std::string why;
        if (!store_.SaveDailyResults(daily, &why)) {
            std::fprintf(stderr,
                         "tumbix: the daily results were not saved and are kept as they were: "
                         "%s\n",
                         why.c_str());
        }
    }
    return daily;
}

// Ending without a record: the daily result and a game over's rank are entered with an empty
// record name.
void RecordKeeper::EndUnrecorded(const GameSummary& summary, std::string_view how) {
    EnterDaily(summary, how, QString());  // the day's result counts without its record too
    if (how != "game over") {
        return;  // a stopped game enters nothing: there is nothing to tell
    }
    // The score counts without its record: the row has no replay, and the player learns why.
    std::vector<HighScore> table = store_.LoadHighScores();
    const std::optional<size_t> rank = Enter(table, summary, QString());
    // A ranked game is always told, with the ranked wording. An unranked one is told only the
    // first time.
    if (rank) {
        entered_(*rank);
    } else if (toldUnkept_) {
        return;  // once is enough while nothing is lost but the record itself
    }
    toldUnkept_ = true;
    const QString why = QString::fromStdString(unkeptWhy_);
    OpenCenteredMessage(
        window_,
        rank ? QCoreApplication::translate("tumbix::RecordKeeper",
                                           "このゲームの記録を残せませんでした。得点はハイスコアに"
                                           "入りましたが、再生はできません。\n%1")
                   .arg(why)
             : QCoreApplication::translate("tumbix::RecordKeeper",
                                           "このゲームの記録を残せませんでした。\n%1")
                   .arg(why),
        MessageType::Warning, QMessageBox::Ok, [](ModalResult) {});
}

// Adds the entry dated with this game's start. Returns nullopt when the game did not rank, and
// then nothing is saved.
std::optional<size_t> RecordKeeper::Enter(std::vector<HighScore>& table, const GameSummary& summary,
                                          const QString& recordName) {
    const std::optional<size_t> rank = EnterHighScore(
        table, {summary, DateText(started_).toStdString(), recordName.toStdString()});
    std::string why;
    if (rank && !store_.SaveHighScores(table, &why)) {
        std::fprintf(stderr,
                     "tumbix: the high-score table was not saved and is kept as it was: %s\n",
                     why.c_str());
    }
    return rank;
}

// why is filled by the store on a read failure, or with "line N: ..." when the text does not
// parse.
std::optional<ReplayScript> RecordKeeper::ReadReplay(const QString& name, std::string* why) const {
    const std::optional<std::string> text = store_.ReadRecordText(name.toStdString(), why);
    if (!text) {
        return std::nullopt;
    }
    try {
        return ReadRecord(*text);
    } catch (const ScriptError& e) {
        *why = "line " + std::to_string(e.line()) + ": " + e.what();
        return std::nullopt;
    }
}

// Scans the whole table. If several rows name the record, the last one is returned.
std::optional<size_t> RecordKeeper::RowOf(const QString& name) const {
    const std::vector<HighScore> table = store_.LoadHighScores();
    std::optional<size_t> row;
    for (size_t i = 0; i < table.size(); ++i) {
        if (QString::fromStdString(table[i].record) == name) {
            row = i;
        }
    }
    return row;
}

}  // namespace tumbix
