// Placing a message box over a window inside the work area.
#include <gtest/gtest.h>

#include "components/box_placement.h"

namespace tumbix {
namespace {

TEST(CenteredBoxPos, PlacementTable) {
    const WorkArea screen{0, 0, 1920, 1040};  // task bar below 1040
    struct Case {
        const char* what;
        BoxRect form;
        int width, height;
        WorkArea work;
        BoxPos expected;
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
         {1920, 40, 3840, 1080},
         {2000, 110}},
        {"box exactly the work area", {500, 500, 10, 10}, 1920, 1040, screen, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CenteredBoxPos(c.form, c.width, c.height, c.work), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace tumbix
