// Checking a compiled catalogue of the program's texts (.qm) before Qt reads it: Qt's reader
// trusts the offsets and lengths inside the file, so a damaged one could make every start
// read outside it.
#pragma once

#include <QByteArray>
#include <QString>

namespace tumbix {

// The largest catalogue read: the program's own are a few KB.
inline constexpr qsizetype kLargestCatalogueBytes = 1 << 20;

// Empty when every block, record, offset and length of the catalogue lies within it as the
// reader walks them; else the first fault found. A catalogue that asks for other catalogues to
// be loaded with it is refused: the program's own never does.
QString CatalogueFault(const QByteArray& catalogue);

}  // namespace tumbix
