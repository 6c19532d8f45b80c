// Placing a message box over a window inside the work area.
#include <gtest/gtest.h>

#include "widgets/box_placement.h"

namespace tumbix {
namespace {

// Worked example: a 400x300 window at 100,100 with a 200x100 box gives 100 + 200/2 = 200 and 100 +
// 200/2 = 200. Near the right edge, x would be 1900 and is clamped to 1920 - 200 = 1720. When the
// box is wider than the area, the left edge wins and x is 0. On the second screen the box centres
// at 2000,110, already inside 1920..3840 and 40..1080.
TEST(CenteredBoxPos, PlacementTable) {
    const Rect screen{0, 0, 1920, 1040};  // task bar below 1040
    struct Case {
        const char* what;
        Rect form;
        int width, height;
        Rect work;
        Point expected;
    };
    const Case cases[] = {
        {"centred over the window", {100, 100, 400, 300}, 200, 100, screen, {200, 200}},
        {"near the right edge ends flush", {1800, 100, 400, 300}, 200, 100, screen, {1720, 200}},
        {"near the bottom edge ends flush", {100, 900, 400, 300}, 200, 100, screen, {200, 940}},
        {"partly off the left", {-300, 100, 400, 300}, 200, 100, screen, {0, 200}},
        {"partly off the top", {100, -250, 400, 300}, 200, 100, screen, {200, 0}},
        {"wider than the work area", {1800, 100, 400, 300}, 2000, 100, screen, {0, 200}},
        {"taller than the work area", {100, 900, 400, 300}, 200, 1200, screen, {200, 0}},
        // (101 - 200) / 2 is -49 and (51 - 100) / 2 is -24: toward zero, not down.
        {"window smaller than the box", {100, 100, 101, 51}, 200, 100, screen, {51, 76}},
        {"odd positive difference", {0, 0, 301, 201}, 200, 100, screen, {50, 50}},
        {"work area with a top bar on a second screen",
         {1900, 10, 400, 300},
         200,
         100,
         {1920, 40, 1920, 1040},
         {2000, 110}},
        {"box exactly the work area", {500, 500, 10, 10}, 1920, 1040, screen, {0, 0}},
    };
    for (const Case& c : cases) {
        const Point pos = CenteredBoxPos(c.form, c.width, c.height, c.work);
        EXPECT_EQ(pos, c.expected) << c.what << ": " << pos.x << "," << pos.y;
    }
}

// Examples: far off gives 1280 - 221 = 1059 and 1024 - 423 = 601. Grown past the right edge gives
// 1280 - 813 = 467, and past the bottom gives 1024 - 743 = 281. A frame larger than the area takes
// the area's left or top edge. On the second screen, x is 1280 + 1920 - 221 = 2979 and y moves
// down to the panel's 28.
TEST(KeepInside, TheLeastMoveIntoTheArea) {
    const Rect screen{0, 0, 1280, 1024};
    struct Case {
        const char* what;
        Rect frame;
        Rect area;
        Point expected;
    };
    const Case cases[] = {
        {"inside stays", {100, 100, 221, 423}, screen, {100, 100}},
        {"flush with every edge stays", {0, 0, 1280, 1024}, screen, {0, 0}},
        {"far off right and down", {3618, 1736, 221, 423}, screen, {1059, 601}},
        {"off left and up", {-500, -40, 221, 423}, screen, {0, 0}},
        {"grown past the right edge", {600, 200, 813, 743}, screen, {467, 200}},
        {"grown past the bottom edge", {100, 500, 813, 743}, screen, {100, 281}},
        {"wider than the area", {300, 10, 1500, 400}, screen, {0, 10}},
        {"taller than the area", {300, 10, 400, 1100}, screen, {300, 0}},
        {"on a second screen with a top panel",
         {3000, 0, 221, 423},
         {1280, 28, 1920, 1052},
         {2979, 28}},
    };
    for (const Case& c : cases) {
        const Point at = KeepInside(c.frame, c.area);
        EXPECT_EQ(at, c.expected) << c.what << ": " << at.x << "," << at.y;
    }
}

TEST(CentredIn, TruncatesTowardZero) {
    // (1280 - 221) / 2 = 529 and 601 / 2 = 300. On the second screen, 1920 + 1820 / 2 = 2830 and
    // 40 + 940 / 2 = 510.
    EXPECT_EQ(CentredIn({0, 0, 1280, 1024}, 221, 423), (Rect{529, 300, 221, 423}));
    EXPECT_EQ(CentredIn({1920, 40, 1920, 1040}, 100, 100), (Rect{2830, 510, 100, 100}));
    // An area smaller than the rectangle: -1 / 2 is 0, not -1.
    EXPECT_EQ(CentredIn({0, 0, 100, 100}, 101, 103), (Rect{0, -1, 101, 103}));
}

}  // namespace
}  // namespace tumbix
