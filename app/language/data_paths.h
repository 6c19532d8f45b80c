// Where the program finds the files it reads at run time: the help text in the current folder,
// else in the installed data folder, which is found from the program's own folder; the help
// text in the language of the program's texts first.
#pragma once

#include <QString>

namespace tumbix {

inline constexpr char kHelpFileName[] = "Tumbix.txt";

// The language the program's texts are written in, shown when no other is asked for; its help
// text is Tumbix.txt.
inline constexpr char kSourceLanguage[] = "ja";

// The help text's name in a language: Tumbix.txt in the source language (Japanese),
// Tumbix.<language>.txt in another ("Tumbix.en.txt").
QString HelpFileName(const QString& language);

// The installed data folder of a program in appDir: appDir followed by the path from the
// program's folder to the data folder that the build was configured with.
QString InstalledDataDir(const QString& appDir);

// currentDir/Tumbix.txt when that is a file, else dataDir/Tumbix.txt when that is a file,
// else an empty text.
QString FindHelpFile(const QString& currentDir, const QString& dataDir);

// The help text in language from currentDir, else from dataDir; when neither has it, the one
// in the source language from either; else an empty text.
QString FindHelpFile(const QString& currentDir, const QString& dataDir, const QString& language);

}  // namespace tumbix
