// The name part of a path, as the sound fields show it, and the option table's texts translated.
#include "settings/settings_dialog_text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tumbix {

std::string FileNamePart(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

QString DialogText(const OptionText& text) {
    const std::string source(text.source);
    if (text.context.empty()) {
        return QString::fromStdString(source);
    }
    return QCoreApplication::translate(std::string(text.context).c_str(), source.c_str());
}

}  // namespace tumbix
