// Where a message box goes: centred over a window, pulled back inside the work area.
#include "components/box_placement.h"

namespace tumbix {

BoxPos CenteredBoxPos(const BoxRect& form, int boxWidth, int boxHeight, const WorkArea& work) {
    // C++ division truncates toward zero, which is the rounding wanted for odd differences.
    BoxPos pos{(form.width - boxWidth) / 2 + form.left, (form.height - boxHeight) / 2 + form.top};
    if (pos.left + boxWidth > work.right) {
        pos.left = work.right - boxWidth;
    }
    if (pos.top + boxHeight > work.bottom) {
        pos.top = work.bottom - boxHeight;
    }
    if (pos.left < work.left) {
        pos.left = work.left;
    }
    if (pos.top < work.top) {
        pos.top = work.top;
    }
    return pos;
}

}  // namespace tumbix
