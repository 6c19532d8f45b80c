// Where windows and message boxes go: centred in an area or over a window, kept in the work area.
#pragma once

#include "core/rect.h"

namespace tumbix {

// A width x height rectangle centred in area (halves truncated toward zero).
Rect CentredIn(const Rect& area, int width, int height);

// Moves frame the least distance that puts it inside area; on an axis where it is bigger than
// area it goes to area's left or top edge.
Point KeepInside(const Rect& frame, const Rect& area);

// Centres a box of boxWidth x boxHeight over form, then moves it left/up to end inside the
// work area and finally right/down to start inside it, so a box larger than the work area
// keeps its left and top edges visible. Returns the box's top-left corner.
Point CenteredBoxPos(const Rect& form, int boxWidth, int boxHeight, const Rect& work);

}  // namespace tumbix
