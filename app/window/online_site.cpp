// The browser edition's address for shared games.
#include "app/window/online_site.h"

#include <QString>
#include <QUrl>

#include "settings/settings_store.h"

namespace tumbix {

std::string BuiltSite() {
    return TUMBIX_SITE_URL;
}

std::string OnlineSite(const SettingsStore& store) {
    const QString stored = QString::fromStdString(store.ReadString("Online", "Site", "")).trimmed();
    const QUrl url(stored, QUrl::StrictMode);
    // A link made from a mistyped address opens nowhere; the build's at least opens the page.
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        return BuiltSite();
    }
    return url.toString(QUrl::RemoveFragment).toStdString();
}

}  // namespace tumbix
