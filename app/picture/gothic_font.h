// The Japanese Gothic face the program's windows are drawn with.
#pragma once

#include <QFont>

namespace tumbix {

// The Gothic faces the layout was drawn with, then their metric stand-ins, at a pixel size.
QFont GothicFont(int pixelSize, bool bold);

}  // namespace tumbix
