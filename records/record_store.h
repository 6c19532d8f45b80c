// Where the game records and the high-score table are kept: the per-user data folder, with
// the records in its games/ folder, the table in highscores.txt and the daily games' results in
// daily.txt, written atomically. Every
// file here is read as ReadBoundedFile reads (regular files only, never waited on, bounded),
// new records are made exclusively and never through a link, and the table is replaced, never
// written through a link.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "records/daily_results.h"
#include "records/high_scores.h"
#include "records/record_files.h"

namespace tumbix {

// The text of a game record anywhere (an export's or a player's own file), read as the table
// reads the records of its folder: regular files only, never waited on, refused above what a
// record can hold; nothing, with the reason in *why, otherwise.
std::optional<std::string> ReadRecordFile(const std::string& path, std::string* why);

class RecordStore {
  public:
    // folder: the per-user data folder (QStandardPaths::AppDataLocation for the program).
    explicit RecordStore(QString folder);

    // Whether there is a folder at all (the system may name none).
    bool Usable() const { return !folder_.isEmpty(); }
    QString GamesFolder() const;
    QString RecordPath(const std::string& name) const;
    // Creates the record of a game started at `started`, named by its date and time (made
    // exclusively, so an existing file or a link of that name is never opened) and returns its
    // open descriptor and path, or -1 with the reason in *why. A games folder that is a link or
    // no folder is not used.
    int CreateRecord(const QDateTime& started, QString* path, std::string* why) const;
    // The text of the record named `name` in the games folder, or nothing with the reason in
    // *why: a record that is no regular file or is larger than any the program writes is not
    // read.
    std::optional<std::string> ReadRecordText(const std::string& name, std::string* why) const;

    // The table as the file holds it; each line that cannot be read is named on stderr and
    // left out (and so not written back).
    std::vector<HighScore> LoadHighScores() const;
    // Replaces the file at once, or not at all; false, with the reason in *why, when it could
    // not be written: then the file is as it was.
    bool SaveHighScores(const std::vector<HighScore>& rows, std::string* why = nullptr) const;

    // The daily games' results (daily.txt beside the table), read and replaced as the table is.
    DailyResults LoadDailyResults() const;
    bool SaveDailyResults(const DailyResults& results, std::string* why = nullptr) const;

    // Keeps the records the table names, those in `alsoKept` (the daily results') and the
    // newest `keep` others; removes the rest. A games folder that is a link is left alone.
    void Prune(const std::vector<HighScore>& table, size_t keep = kRecordsKept,
               const std::vector<std::string>& alsoKept = {}) const;

  private:
    QString folder_;
};

}  // namespace tumbix
