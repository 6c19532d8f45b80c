// Where the program finds the files it reads at run time.
#include "app/language/data_paths.h"

#include <QDir>
#include <QFileInfo>

#ifndef TUMBIX_DATA_DIR_FROM_BIN
#error "the build defines TUMBIX_DATA_DIR_FROM_BIN, the data folder relative to the program's"
#endif

namespace tumbix {

QString InstalledDataDir(const QString& appDir) {
    // cleanPath folds the relative part into appDir: with "../share/tumbix" and appDir "/usr/bin"
    // the result is "/usr/share/tumbix".
    return QDir::cleanPath(QDir(appDir).filePath(QStringLiteral(TUMBIX_DATA_DIR_FROM_BIN)));
}

QString HelpFileName(const QString& language) {
    // An empty language means the source language, so both give the plain name.
    if (language.isEmpty() || language == QLatin1String(kSourceLanguage)) {
        return QString::fromLatin1(kHelpFileName);
    }
    return QStringLiteral("Tumbix.%1.txt").arg(language);
}

QString FindHelpFile(const QString& currentDir, const QString& dataDir, const QString& language) {
    // Names are tried before folders: the language's file in currentDir, then in dataDir, then the
    // source-language file in each; the first existing file wins, as an absolute path.
    for (const QString& name : {HelpFileName(language), QString::fromLatin1(kHelpFileName)}) {
        for (const QString& dir : {currentDir, dataDir}) {
            const QFileInfo file(QDir(dir).filePath(name));
            if (file.isFile()) {
                return file.absoluteFilePath();
            }
        }
    }
    return {};
}

QString FindHelpFile(const QString& currentDir, const QString& dataDir) {
    // With the source language both names are Tumbix.txt, so only that file is looked for.
    return FindHelpFile(currentDir, dataDir, QString::fromLatin1(kSourceLanguage));
}

}  // namespace tumbix
