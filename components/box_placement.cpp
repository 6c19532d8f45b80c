// Centring in an area and over a window, pulled back inside the work area.
#include "components/box_placement.h"

namespace tumbix {

Rect CentredIn(const Rect& area, int width, int height) {
    // C++ division truncates toward zero, which is the rounding wanted for odd differences.
    return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2, width,
            height};
}

Point CenteredBoxPos(const Rect& form, int boxWidth, int boxHeight, const Rect& work) {
    const Rect centred = CentredIn(form, boxWidth, boxHeight);
    Point pos{centred.left, centred.top};
    if (pos.x + boxWidth > work.Right()) {
        pos.x = work.Right() - boxWidth;
    }
    if (pos.y + boxHeight > work.Bottom()) {
        pos.y = work.Bottom() - boxHeight;
    }
    if (pos.x < work.left) {
        pos.x = work.left;
    }
    if (pos.y < work.top) {
        pos.y = work.top;
    }
    return pos;
}

}  // namespace tumbix
