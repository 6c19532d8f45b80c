// Checking that the store's file and lock are regular files, and clearing interrupted saves.
#include "settings/settings_store_files.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <cstring>

#include "files/replace_file.h"

namespace tumbix {

// Gives nothing for a regular file or an absent path, otherwise a one-line reason. followLinks
// chooses stat, so a link to a regular file passes, or lstat, so the link itself is judged.
std::optional<std::string> NotARegularFile(const QString& path, bool followLinks) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    const int result =
        followLinks ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info);
    if (result != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;  // not there: reads find nothing, a write creates it
        }
        // Any other failure, such as a folder that cannot be searched, is a problem reported with
        // the system's reason.
        return path.toStdString() + ": " + std::strerror(errno);
    }
    if (S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return path.toStdString() + " is not a regular file";
}

void RemoveLeftoverTemporaries(const QString& location) {
    const QFileInfo file(location);
    QDir folder = file.dir();
    if (!folder.exists()) {
        return;
    }
    const std::string fileName = QFile::encodeName(file.fileName()).toStdString();
    QStringList leftovers;
    const QString pattern =
        file.fileName() +
        QLatin1String(kSaveMark.data(), static_cast<qsizetype>(kSaveMark.size())) +
        QStringLiteral("??????");
    // The wildcard only narrows the listing; each name must still pass IsSaveTemporaryOf and be a
    // regular file itself, not a link.
    for (const QString& name :
         folder.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (IsSaveTemporaryOf(QFile::encodeName(name).toStdString(), fileName) &&
            !NotARegularFile(folder.filePath(name), false)) {
            leftovers << name;
        }
    }
    if (leftovers.isEmpty()) {
        return;
    }
    // Another instance saving right now holds the lock while its temporary file exists.
    const QString lockPath = location + QStringLiteral(".lock");
    // Leftovers stay when the lock cannot be used.
    if (NotARegularFile(lockPath, false)) {
        return;
    }
    QLockFile lock(lockPath);
    // A zero wait: while another instance holds the lock its temporary file may be in use, so none
    // is removed now.
    if (!lock.tryLock(0)) {
        return;
    }
    for (const QString& name : leftovers) {
        folder.remove(name);
    }
}

}  // namespace tumbix
