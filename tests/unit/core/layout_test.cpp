// The main window's geometry for the smallest, the default and the largest offered wells.
#include <gtest/gtest.h>

#include "core/layout.h"

namespace tumbix {
namespace {

// The rows fit a client width of 16 * sizeX + 93 and a height of 16 * sizeY + 4, with the preview
// at 16 * sizeX + 22 and the panel at 16 * sizeX + 10; for sizeX 8 that gives 221, 150 and 138.
TEST(Layout, FollowsTheWellSize) {
    struct Row {
        int32_t sizeX, sizeY, clientW, clientH, previewLeft, panelLeft;
    };
    const Row table[] = {
        {8, 25, 221, 404, 150, 138}, {1, 21, 109, 340, 38, 26}, {80, 50, 1373, 804, 1302, 1290}};
    for (const Row& r : table) {
        const WindowLayout l = LayoutFor(r.sizeX, r.sizeY);
        EXPECT_EQ(l.clientWidth, r.clientW) << r.sizeX;
        EXPECT_EQ(l.clientHeight, r.clientH) << r.sizeY;
        EXPECT_EQ(l.preview.left, r.previewLeft);
        EXPECT_EQ(l.panel.left, r.panelLeft);
        EXPECT_EQ(l.well.left, 0);
        EXPECT_EQ(l.well.top, 2);
        EXPECT_EQ(l.well.width, 16 * r.sizeX);
        EXPECT_EQ(l.well.height, 16 * r.sizeY);
        EXPECT_EQ(l.preview.top, 14);
        EXPECT_EQ(l.panel.top, 78);
    }
}

// At 1 by 21 the client height is 340, so the panel's bottom edge must be at 337.
TEST(Layout, PanelEndsThreePixelsAboveTheSmallestClientArea) {
    const WindowLayout l = LayoutFor(1, 21);
    EXPECT_EQ(l.clientHeight - (l.panel.top + l.panel.height), 3);
}

}  // namespace
}  // namespace tumbix
