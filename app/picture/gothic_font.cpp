// The Japanese Gothic face the program's windows are drawn with.
#include "app/picture/gothic_font.h"

#include <QStringList>

#include "widgets/installed_family.h"

namespace tumbix {

QFont GothicFont(int pixelSize, bool bold) {
    // Looked up once: the first of the faces the layout was drawn with, then their metric
    // stand-ins, that is installed.
    static const QStringList families = FirstInstalledFamily(
        {"MS Gothic", "ＭＳ ゴシック", "IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP"});
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace tumbix
