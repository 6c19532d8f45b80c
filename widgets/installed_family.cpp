// One look at the font database's family list.
#include "widgets/installed_family.h"

#include <QFontDatabase>

namespace tumbix {

QStringList FirstInstalledFamily(const QStringList& wanted) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return {family};
        }
    }
    return wanted;
}

}  // namespace tumbix
