// The name part of a path, as the sound fields show it.
#include "settings/settings_dialog_text.h"

#include <QFileInfo>
#include <QString>

namespace tumbix {

std::string FileNamePart(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

}  // namespace tumbix
