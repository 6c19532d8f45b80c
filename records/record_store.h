// Where the game records and the high-score table are kept: the per-user data folder, with
// the records in its games/ folder and the table in highscores.txt, written atomically.
#pragma once

#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

#include "records/high_scores.h"

namespace tumbix {

class RecordStore {
  public:
    // folder: the per-user data folder (QStandardPaths::AppDataLocation for the program).
    explicit RecordStore(QString folder);

    // Whether there is a folder at all (the system may name none).
    bool Usable() const { return !folder_.isEmpty(); }
    QString GamesFolder() const;
    QString RecordPath(const std::string& name) const;
    // A free path for the record of a game started at `started`, named by its date and time.
    QString NewRecordPath(const QDateTime& started) const;

    // The table as the file holds it; each line that cannot be read is named on stderr and
    // left out (and so not written back).
    std::vector<HighScore> LoadHighScores() const;
    // Replaces the file at once, or not at all; false when it could not be written.
    bool SaveHighScores(const std::vector<HighScore>& rows) const;

    // Keeps the records the table names and the newest `keep` others; removes the rest.
    void Prune(const std::vector<HighScore>& table, int keep = 50) const;

  private:
    QString folder_;
};

}  // namespace tumbix
