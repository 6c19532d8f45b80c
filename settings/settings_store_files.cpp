// Checking that the store's file and lock are regular files, and clearing interrupted saves.
#include "settings/settings_store_files.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <cstring>

namespace tumbix {

namespace {

// A lock held longer than this by another instance is not waited for: saves take
// milliseconds, so such a lock belongs to a program that hangs.
constexpr int kLockWaitMs = 3000;

bool IsAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

}  // namespace

std::optional<std::string> NotARegularFile(const QString& path, bool followLinks) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    const int result =
        followLinks ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info);
    if (result != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;  // not there: reads find nothing, a write creates it
        }
        return path.toStdString() + ": " + std::strerror(errno);
    }
    if (S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return path.toStdString() + " is not a regular file";
}

bool LockAvailable(const QString& lockPath) {
    if (!QFileInfo(lockPath).dir().exists()) {
        return true;  // nobody can hold it; the write makes the folder first
    }
    QLockFile probe(lockPath);
    return probe.tryLock(kLockWaitMs);  // released again at once, for QSettings to take
}

void RemoveLeftoverTemporaries(const QString& location) {
    const QFileInfo file(location);
    QDir folder = file.dir();
    if (!folder.exists()) {
        return;
    }
    const QString prefix = file.fileName() + QLatin1Char('.');
    QStringList leftovers;
    for (const QString& name : folder.entryList({prefix + QStringLiteral("??????")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        const QString tail = name.mid(prefix.size());
        bool letters = tail.size() == 6;
        for (const QChar c : tail) {
            letters = letters && IsAsciiLetter(c);
        }
        if (letters && !NotARegularFile(folder.filePath(name), false)) {
            leftovers << name;
        }
    }
    if (leftovers.isEmpty()) {
        return;
    }
    // Another instance saving right now holds the lock while its temporary file exists.
    const QString lockPath = location + QStringLiteral(".lock");
    if (NotARegularFile(lockPath, false)) {
        return;
    }
    QLockFile lock(lockPath);
    if (!lock.tryLock(0)) {
        return;
    }
    for (const QString& name : leftovers) {
        folder.remove(name);
    }
}

}  // namespace tumbix
