// The main window's geometry: a well of 16-pixel tiles, the preview box and the counter panel.
#include "core/layout.h"

namespace tumbix {

WindowLayout LayoutFor(int32_t sizeX, int32_t sizeY) {
    const int32_t wellWidth = kTileSize * sizeX;
    const int32_t wellHeight = kTileSize * sizeY;
    WindowLayout layout;
    // A 2-pixel margin above and below the well; to its right 10 pixels, the 73-pixel panel
    // and another 10.
    layout.clientWidth = wellWidth + 93;
    layout.clientHeight = wellHeight + 4;
    layout.well = {0, 2, wellWidth, wellHeight};
    layout.preview = {wellWidth + 22, 14, 48, 48};
    layout.panel = {wellWidth + 10, 78, 73, 259};
    return layout;
}

PanelLayout CounterPanelLayout() {
    PanelLayout panel;
    panel.label[0] = {18, 8, 34, 17};
    panel.label[1] = {20, 72, 34, 17};
    panel.label[2] = {20, 136, 34, 17};
    panel.label[3] = {20, 200, 34, 17};
    panel.counter[0] = {12, 32, 51, 23};
    panel.counter[1] = {12, 96, 51, 23};
    panel.counter[2] = {12, 160, 51, 23};
    panel.counter[3] = {26, 224, 24, 23};
    return panel;
}

}  // namespace tumbix
