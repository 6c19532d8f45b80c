// Texts the settings dialog derives: a file's name part and the file chooser's filters.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace tumbix {

// The text after the last path separator ('/' everywhere; also '\' and the drive colon on
// Windows); the whole text when there is none. "Standard" stays "Standard".
std::string FileNamePart(const std::string& path);

// Turns a filter list written as "description|patterns|description|patterns..." (patterns
// separated by ';') into Qt name filters such as "Waveファイル (*.wav)". A description without
// patterns, or an empty one, is left out.
QStringList NameFiltersOf(const QString& filter);

}  // namespace tumbix
