// Where the program finds the files it reads at run time.
#include "app/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef TUMBIX_DATA_DIR_FROM_BIN
#error "the build defines TUMBIX_DATA_DIR_FROM_BIN, the data folder relative to the program's"
#endif

namespace tumbix {

// The build's relative path is joined to the program's folder, and cleanPath folds away the "..".
// For example, "/opt/t/bin" with "../share/t" becomes "/opt/t/share/t".
QString InstalledDataDir(const QString& appDir) {
    return QDir::cleanPath(QDir(appDir).filePath(QStringLiteral(TUMBIX_DATA_DIR_FROM_BIN)));
}

QString FindHelpFile(const QString& currentDir, const QString& dataDir) {
    // The current folder is searched before the data folder, and the first regular file found
    // wins. If neither folder has the file, an empty string comes back.
    for (const QString& dir : {currentDir, dataDir}) {
        const QFileInfo file(QDir(dir).filePath(QString::fromLatin1(kHelpFileName)));
        if (file.isFile()) {
            return file.absoluteFilePath();
        }
    }
    return {};
}

QString FindHelpFile() {
    return FindHelpFile(QDir::currentPath(),
                        InstalledDataDir(QCoreApplication::applicationDirPath()));
}

}  // namespace tumbix
