// The Japanese Gothic face the program's windows are drawn with.
#include "app/gothic_font.h"

#include <QStringList>

namespace tumbix {

QFont GothicFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(
        {"MS Gothic", "ＭＳ ゴシック", "IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP"});
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace tumbix
