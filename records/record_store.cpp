// The records' and the table's files.
#include "records/record_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <set>

namespace tumbix {

namespace {

constexpr const char* kTableFile = "highscores.txt";
// Larger than any table the program writes; a bigger file is not one of ours.
constexpr qint64 kMaxTableBytes = 1 << 20;

}  // namespace

RecordStore::RecordStore(QString folder) : folder_(std::move(folder)) {}

QString RecordStore::GamesFolder() const {
    return folder_ + QStringLiteral("/games");
}

QString RecordStore::RecordPath(const std::string& name) const {
    return GamesFolder() + QLatin1Char('/') + QString::fromStdString(name);
}

QString RecordStore::NewRecordPath(const QDateTime& started) const {
    const QString base =
        GamesFolder() + QLatin1Char('/') + started.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString path = base + QStringLiteral(".tsim");
    for (int n = 2; QFile::exists(path); ++n) {
        path = base + QStringLiteral("-%1.tsim").arg(n);
    }
    return path;
}

std::vector<HighScore> RecordStore::LoadHighScores() const {
    if (!Usable()) {
        return {};
    }
    QFile file(folder_ + QLatin1Char('/') + QLatin1String(kTableFile));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};  // no table yet
    }
    const QByteArray text = file.read(kMaxTableBytes);
    const HighScoreFile table = ParseHighScores(std::string_view(text.data(), text.size()));
    for (const std::string& skipped : table.skipped) {
        std::fprintf(stderr, "tumbix: %s: %s (left out)\n", qPrintable(file.fileName()),
                     skipped.c_str());
    }
    return table.rows;
}

bool RecordStore::SaveHighScores(const std::vector<HighScore>& rows) const {
    if (!Usable() || !QDir().mkpath(folder_)) {
        return false;
    }
    QSaveFile file(folder_ + QLatin1Char('/') + QLatin1String(kTableFile));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const std::string text = FormatHighScores(rows);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

void RecordStore::Prune(const std::vector<HighScore>& table, int keep) const {
    if (!Usable()) {
        return;
    }
    std::set<QString> named;
    for (const HighScore& row : table) {
        named.insert(QString::fromStdString(row.record));
    }
    QDir games(GamesFolder());
    // Names begin with the start's date and time, so the name order is the age order.
    QStringList records = games.entryList({QStringLiteral("*.tsim")}, QDir::Files, QDir::Name);
    std::reverse(records.begin(), records.end());
    int kept = 0;
    for (const QString& name : records) {
        if (named.count(name) != 0) {
            continue;
        }
        if (kept < keep) {
            ++kept;
        } else {
            games.remove(name);
        }
    }
}

}  // namespace tumbix
