// RecordKeeper: the record of the game under way as a file of the games folder, and the
// high-score table (or, for a daily game, the day's results) it enters at its end.
#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "records/record_reader.h"
#include "records/record_store.h"
#include "session/record_sink.h"
#include "session/session.h"

namespace tumbix {

class RecordKeeper : public RecordSink {
  public:
    // folder: the per-user data folder; bindings: the player's own keys as a record's header
    // tells them; entered: a game over entered the table at this rank. A game over without a
    // record is told in a box over window.
    RecordKeeper(QString folder, std::function<std::string()> bindings,
                 std::function<void(size_t rank)> entered, QWidget* window);

    const RecordStore& Store() const { return store_; }
    // The session whose finished daily games enter the day's results as their records close.
    void KeepDailyGamesOf(const Session* session) { session_ = session; }
    // The file the game under way is recorded in (empty when none is).
    QString OpenPath() const { return file_.isOpen() ? path_ : QString(); }
    // A record of the games folder read for a replay; nothing, with why, when it cannot be.
    std::optional<ReplayScript> ReadReplay(const QString& name, std::string* why) const;
    // The table's row of the game kept in this record, if it has one.
    std::optional<size_t> RowOf(const QString& name) const;

    // RecordSink
    std::optional<std::string> Open() override;
    void Append(std::string_view text, bool flush) override;
    std::string LocalTime() override;
    std::string Bindings() override { return bindings_(); }
    void Close(const GameSummary& summary, std::string_view how) override;
    void EndUnrecorded(const GameSummary& summary, std::string_view how) override;

  private:
    // Enters a finished daily game in the day's results, saved at once; the results.
    DailyResults EnterDaily(const GameSummary& summary, std::string_view how,
                            const QString& recordName);
    // Enters a game over in the table, saved at once; its rank if it entered.
    std::optional<size_t> Enter(std::vector<HighScore>& table, const GameSummary& summary,
                                const QString& recordName);

    RecordStore store_;
    std::function<std::string()> bindings_;
    std::function<void(size_t)> entered_;
    QWidget* window_;
    std::string unkeptWhy_;    // why the game under way has no record
    bool toldUnkept_ = false;  // a game without its record has been told once
    QFile file_;
    QString path_;  // the open record's path (a file opened by descriptor has no name)
    bool writeFailed_ = false;
    QDateTime started_;
    const Session* session_ = nullptr;
};

}  // namespace tumbix
