// The language of the program's texts: the player's stored choice, else the desktop's, and the
// catalogues that carry it (the program's own and Qt's).
#pragma once

#include <QString>
#include <QStringList>

#include "app/language/data_paths.h"

namespace tumbix {

// The language to show: `stored` when it is one of `available`; else the first entry of the
// desktop's `uiLanguages` (as QLocale gives them: "en-US", "ja", "C") whose language and
// country, or language alone, is available; else the source language. An empty `stored`
// follows the desktop.
QString PickLanguage(const QString& stored, const QStringList& uiLanguages,
                     const QStringList& available);

// The folder of the program's catalogues (tumbix_<lang>.qm): "translations" in the installed
// data folder, found from the program's own folder.
QString TranslationsDir();

// The languages that have a catalogue in dir, the source language always among them.
QStringList AvailableLanguages(const QString& dir);

// The language for a stored choice on this desktop, among the installed catalogues.
QString ChosenLanguage(const QString& stored);

// Installs the program's catalogue and Qt's own (qtbase_<lang> from Qt's translations folder)
// for language, in place of those installed before: every open window is sent a
// LanguageChange. Also puts the string table's texts into that language.
void InstallLanguage(const QString& language);

// The language installed last (the source language before the first).
QString CurrentLanguage();

// The help text of the running program in the language of its texts: from its current folder,
// then from the data folder beside it (FindHelpFile's order).
QString FindHelpFile();

}  // namespace tumbix
