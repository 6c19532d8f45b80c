// Texts the settings dialog derives: the name part of a path and Qt's form of a filter list.
#include "settings/settings_dialog_text.h"

namespace tumbix {

std::string FileNamePart(const std::string& path) {
#ifdef _WIN32
    const char* separators = "/\\:";
#else
    const char* separators = "/";
#endif
    const std::string::size_type last = path.find_last_of(separators);
    return last == std::string::npos ? path : path.substr(last + 1);
}

QStringList NameFiltersOf(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
        }
        patterns.removeAll(QString());
        if (description.isEmpty() || patterns.isEmpty()) {
            continue;
        }
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

}  // namespace tumbix
