// Centring in an area and over a window, pulled back inside the work area.
#include "widgets/box_placement.h"

namespace tumbix {

Rect CentredIn(const Rect& area, int width, int height) {
    // C++ division truncates toward zero, which is the rounding wanted for odd differences.
    return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2, width,
            height};
}

Point KeepInside(const Rect& frame, const Rect& area) {
    const auto axis = [](int32_t at, int32_t size, int32_t low, int32_t extent) {
        if (size >= extent) {
            return low;
        }
        return at < low ? low : at + size > low + extent ? low + extent - size : at;
    };
    return {axis(frame.left, frame.width, area.left, area.width),
            axis(frame.top, frame.height, area.top, area.height)};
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
