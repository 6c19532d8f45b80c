// The one rectangle and point type of the program's geometry, in pixels.
#pragma once

#include <cstdint>

namespace tumbix {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    int32_t Right() const { return left + width; }   // one past the last column
    int32_t Bottom() const { return top + height; }  // one past the last row
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace tumbix
