// The records' and the table's files.
#include "records/record_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/bounded_file.h"
#include "files/replace_file.h"
#include "records/record_files.h"
#include "records/record_reader.h"

namespace tumbix {

namespace {

constexpr const char* kTableFile = "highscores.txt";
constexpr const char* kDailyFile = "daily.txt";
// Larger than any table the program writes; a bigger file is not one of ours.
constexpr size_t kMaxTableBytes = 1 << 20;

// Converts a Qt path to the file system's byte encoding for the POSIX calls below.
std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Whether path is a folder itself, not a link to one.
bool IsOwnFolder(const QString& path) {
    struct stat info {};
    // lstat does not follow a final link, so a link to a folder reports as a link and fails
    // S_ISDIR.
    return ::lstat(Native(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

RecordStore::RecordStore(QString folder) : folder_(std::move(folder)) {}

QString RecordStore::GamesFolder() const {
    return folder_ + QStringLiteral("/games");
}

QString RecordStore::RecordPath(const std::string& name) const {
    return GamesFolder() + QLatin1Char('/') + QString::fromStdString(name);
}

int RecordStore::CreateRecord(const QDateTime& started, QString* path, std::string* why) const {
    // mkpath succeeds when the path already exists, even through a link, so IsOwnFolder checks
    // afterwards that games is a real folder.
    if (!QDir().mkpath(GamesFolder()) || !IsOwnFolder(GamesFolder())) {
        *why = GamesFolder().toStdString() + " is no folder of its own";
        return -1;
    }
    // The format produces the "YYYY-MM-DD HH:MM:SS" text that RecordName takes.
    const std::string begun = started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    // The next name whenever one is taken, by a file or by a link, dangling or not.
    for (int n = 1; n <= 1000; ++n) {
        *path = GamesFolder() + QLatin1Char('/') + QString::fromStdString(RecordName(begun, n));
        // O_CREAT with O_EXCL fails with EEXIST on any existing name, a dangling link included.
        // O_APPEND puts every write at the end, O_CLOEXEC keeps the descriptor from child
        // processes, and the umask trims mode 0666.
        const int fd =
            ::open(Native(*path).c_str(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        // Only EEXIST moves on to the next suffix. Any other error, such as a denied permission,
        // ends the search at once. If all 1000 names are taken, EEXIST is reported.
        if (errno != EEXIST) {
            *why = std::strerror(errno);
            return -1;
        }
    }
    *why = std::strerror(EEXIST);
    return -1;
}

std::optional<std::string> ReadRecordFile(const std::string& path, std::string* why) {
    std::optional<BoundedRead> read = ReadBoundedFile(path, kMaxRecordFileBytes, true, why);
    if (!read) {
        return std::nullopt;
    }
    // The bytes are moved out of the read result rather than copied.
    return std::move(read->bytes);
}

std::optional<std::string> RecordStore::ReadRecordText(const std::string& name,
                                                       std::string* why) const {
    return ReadRecordFile(Native(RecordPath(name)), why);
}

std::vector<HighScore> RecordStore::LoadHighScores() const {
    if (!Usable()) {
        return {};
    }
    const QString path = folder_ + QLatin1Char('/') + QLatin1String(kTableFile);
    std::string why;
    const std::optional<BoundedRead> text =
        ReadBoundedFile(Native(path), kMaxTableBytes, false, &why);
    if (!text) {
        // A missing table is the normal first run and stays silent. QFile::exists follows links,
        // so the isSymLink test is what catches a dangling link and gets it reported.
        if (QFile::exists(path) || QFileInfo(path).isSymLink()) {
            std::fprintf(stderr, "tumbix: %s: %s (no table read)\n", qPrintable(path), why.c_str());
        }
        return {};  // no table yet, or none that can be read
    }
    const HighScoreFile table = ParseHighScores(text->bytes);
    // Rows the parser skipped are reported here and are not returned, so the next SaveHighScores
    // writes the table without them.
    for (const std::string& skipped : table.skipped) {
        std::fprintf(stderr, "tumbix: %s: %s (left out)\n", qPrintable(path), skipped.c_str());
    }
    return table.rows;
}

bool RecordStore::SaveHighScores(const std::vector<HighScore>& rows, std::string* why) const {
    // mkpath makes the data folder on the first save. A store with no folder fails before any file
    // is touched.
    if (!Usable() || !QDir().mkpath(folder_)) {
        if (why != nullptr) {
            *why = "no data folder";
        }
        return false;
    }
    // The whole table is formatted first, and ReplaceFile swaps it in for the old file.
    return ReplaceFile(Native(folder_ + QLatin1Char('/') + QLatin1String(kTableFile)),
                       FormatHighScores(rows), false, why);
}

DailyResults RecordStore::LoadDailyResults() const {
    if (!Usable()) {
        return {};
    }
    const QString path = folder_ + QLatin1Char('/') + QLatin1String(kDailyFile);
    std::string why;
    const std::optional<BoundedRead> text =
        ReadBoundedFile(Native(path), kMaxTableBytes, false, &why);
    if (!text) {
        if (QFile::exists(path) || QFileInfo(path).isSymLink()) {
            std::fprintf(stderr, "tumbix: %s: %s (no daily results read)\n", qPrintable(path),
                         why.c_str());
        }
        return {};
    }
    DailyResultsFile file = ParseDailyResults(text->bytes);
    for (const std::string& skipped : file.skipped) {
        std::fprintf(stderr, "tumbix: %s: %s (left out)\n", qPrintable(path), skipped.c_str());
    }
    return std::move(file.results);
}

bool RecordStore::SaveDailyResults(const DailyResults& results, std::string* why) const {
    // Same steps as SaveHighScores, with daily.txt beside the table.
    if (!Usable() || !QDir().mkpath(folder_)) {
        if (why != nullptr) {
            *why = "no data folder";
        }
        return false;
    }
    return ReplaceFile(Native(folder_ + QLatin1Char('/') + QLatin1String(kDailyFile)),
                       FormatDailyResults(results), false, why);
}

void RecordStore::Prune(const std::vector<HighScore>& table, size_t keep,
                        const std::vector<std::string>& alsoKept) const {
    // A games folder that is a link, or that does not exist, is never listed or pruned.
    if (!Usable() || !IsOwnFolder(GamesFolder())) {
        return;
    }
    QDir games(GamesFolder());
    // Names begin with the start's date and time, so the name order is the age order.
    std::vector<std::string> names;
    for (const QString& name :
         games.entryList({QStringLiteral("*.tsim")}, QDir::Files, QDir::Name)) {
        names.push_back(name.toStdString());
    }
    // RecordsToDrop picks which names go. remove resolves each name inside the games folder, and
    // its result is not checked, so a name that cannot be removed is listed again by the next
    // Prune.
    for (const std::string& name : RecordsToDrop(std::move(names), table, keep, alsoKept)) {
        games.remove(QString::fromStdString(name));
    }
}

}  // namespace tumbix
