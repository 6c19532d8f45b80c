// Where a message box goes: centred over a window, pulled back inside the work area.
#pragma once

namespace tumbix {

struct BoxRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The work area as its edges; right and bottom are one past the last pixel.
struct WorkArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct BoxPos {
    int left = 0;
    int top = 0;
    friend bool operator==(const BoxPos&, const BoxPos&) = default;
};

// Centres a box of boxWidth x boxHeight over form (halves truncated toward zero), then moves it
// left/up to end inside the work area and finally right/down to start inside it, so a box larger
// than the work area keeps its left and top edges visible.
BoxPos CenteredBoxPos(const BoxRect& form, int boxWidth, int boxHeight, const WorkArea& work);

}  // namespace tumbix
