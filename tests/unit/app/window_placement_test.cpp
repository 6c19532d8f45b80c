// Where the window's place is the program's to keep.
#include <gtest/gtest.h>

#include "app/window/window_placement.h"

TEST(WindowPlacement, WindowPositionsAreKeptWhereThePlatformPlacesWindows) {
    for (const char* platform : {"xcb", "offscreen", "minimal"}) {
        EXPECT_TRUE(tumbix::PlatformPlacesWindows(platform)) << platform;
    }
    for (const char* platform : {"wayland", "wayland-egl", "wayland-brcm"}) {
        EXPECT_FALSE(tumbix::PlatformPlacesWindows(platform)) << platform;
    }
}
