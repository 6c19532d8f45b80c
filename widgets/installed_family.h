// Picks the installed font out of a list of wanted families, once, so that a font names one
// family the database has instead of making Qt search fallbacks for every missing one.
#pragma once

#include <QStringList>

namespace tumbix {

// The first of `wanted` that the font database lists (case aside), alone; all of `wanted` when
// none is installed, so that Qt's own fallback still chooses. Qt uses the same family either
// way; only the search for the missing ones is saved.
QStringList FirstInstalledFamily(const QStringList& wanted);

}  // namespace tumbix
