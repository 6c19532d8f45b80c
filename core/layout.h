// Geometry of the main window as a function of the well's size, in pixels.
#pragma once

#include <cstdint>

#include "core/rect.h"

namespace tumbix {

inline constexpr int32_t kTileSize = 16;

struct WindowLayout {
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    Rect well;     // the well
    Rect preview;  // the preview box; pieces go in its middle column
    Rect panel;    // the counter panel
};

// For the default 8 x 25 well: client 221 x 404, well 128 x 400 at (0, 2), preview at
// (150, 14), panel at (138, 78).
WindowLayout LayoutFor(int32_t sizeX, int32_t sizeY);

// Fixed places inside the counter panel (relative to the panel).
struct PanelLayout {
    Rect label[4];    // "得点", "消し", "総数", "連鎖"
    Rect counter[4];  // Score, Keshi, Kazu, Rensa
};
PanelLayout CounterPanelLayout();

// The panel's fonts at 1x, in pixels: the labels plain, the counters bold.
inline constexpr int32_t kLabelFontPixels = 17;
inline constexpr int32_t kCounterFontPixels = 15;

}  // namespace tumbix
