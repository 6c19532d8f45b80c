// Placing a message box over a window inside the work area.
#include <gtest/gtest.h>

#include "components/box_placement.h"

namespace tumbix {
namespace {

// Each row places a box over a form and expects its clamped top-left corner; in the right-edge row
// the box centres at 1800 + (400 - 200) / 2 = 1900, would end at 2100, and is pulled back to 1920
// - 200 = 1720.
TEST(CenteredBoxPos, PlacementTable) {
    const Rect screen{0, 0, 1920, 1040};  // task bar below 1040
    struct Case {
        const char* what;
        Rect form;
        int width, height;
        Rect work;
        Point expected;
    };
    // When the box is wider or taller than the work area, the rows expect the work area's left or
    // top edge, so the near edge wins over the far one.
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

// Unlike CenteredBoxPos, CentredIn keeps no edge inside the area: it only offsets by half the
// difference, so (100 - 103) / 2 gives a top of -1.
TEST(CentredIn, TruncatesTowardZero) {
    // (1280 - 221) / 2 is 529 and (1024 - 423) / 2 is 300.
    EXPECT_EQ(CentredIn({0, 0, 1280, 1024}, 221, 423), (Rect{529, 300, 221, 423}));
    // The area's own origin is added: 1920 + (1920 - 100) / 2 = 2830 and 40 + (1040 - 100) / 2 =
    // 510.
    EXPECT_EQ(CentredIn({1920, 40, 1920, 1040}, 100, 100), (Rect{2830, 510, 100, 100}));
    // An area smaller than the rectangle: -1 / 2 is 0, not -1.
    EXPECT_EQ(CentredIn({0, 0, 100, 100}, 101, 103), (Rect{0, -1, 101, 103}));
}

}  // namespace
}  // namespace tumbix
