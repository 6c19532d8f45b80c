// The actions a key can have and the virtual-key codes the game knows: plain numbers shared by
// the input mapping and the option table that names the keys.
#pragma once

#include <cstdint>

namespace tumbix {

// What a key or the joystick does during active play. The numbers are the stored action
// codes of the nine configurable keys.
enum class KeyAction : int32_t {
    DropOne = 0,
    DropAll = 1,
    RotateUp = 2,
    RotateDown = 3,
    Unused = 4,
    Left = 5,
    Right = 6,
    None = 9,
    PauseMinimise = 10,
};

// Virtual-key codes the game knows.
inline constexpr int32_t kVkEscape = 27;
inline constexpr int32_t kVkSpace = 32;
inline constexpr int32_t kVkLeft = 37;
inline constexpr int32_t kVkUp = 38;
inline constexpr int32_t kVkRight = 39;
inline constexpr int32_t kVkDown = 40;
inline constexpr int32_t kVkX = 88;
inline constexpr int32_t kVkZ = 90;
inline constexpr int32_t kVkNumpad0 = 96;
inline constexpr int32_t kVkNumpad2 = 98;
inline constexpr int32_t kVkNumpad4 = 100;
inline constexpr int32_t kVkNumpad5 = 101;
inline constexpr int32_t kVkNumpad6 = 102;
inline constexpr int32_t kVkNumpad8 = 104;

}  // namespace tumbix
