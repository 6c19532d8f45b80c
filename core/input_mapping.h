// Input as plain data: key-down, joystick and system-menu messages, and the action codes they map
// to.
#pragma once

#include <cstdint>

#include "settings/settings_record.h"

namespace tumbix {

// Action codes.
inline constexpr int32_t kActDropOne = 0;
inline constexpr int32_t kActDropAll = 1;
inline constexpr int32_t kActRotateUp = 2;
inline constexpr int32_t kActRotateDown = 3;
inline constexpr int32_t kActUnused = 4;
inline constexpr int32_t kActLeft = 5;
inline constexpr int32_t kActRight = 6;
inline constexpr int32_t kActNone = 9;
inline constexpr int32_t kActPauseMinimise = 10;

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

// The system-menu command that restores and centres the main window, and its separator.
inline constexpr int32_t kSysCmdSeparatorId = 10;
inline constexpr int32_t kSysCmdCentre = 11;

struct InputMessage {
    enum class Kind { KeyDown, JoyMove, SysCommand, Other };
    Kind kind = Kind::Other;
    int32_t wParam = 0;   // virtual key, button bits (bit 0 = button 1) or command id
    uint32_t lParam = 0;  // joystick: X in the low 16 bits, Y in the high 16 bits

    static InputMessage Key(int32_t vk) { return {Kind::KeyDown, vk, 0}; }
    static InputMessage Joy(int32_t buttons, uint16_t x, uint16_t y) {
        return {Kind::JoyMove, buttons,
                static_cast<uint32_t>(x) | (static_cast<uint32_t>(y) << 16)};
    }
    static InputMessage SysCommand(int32_t id) { return {Kind::SysCommand, id, 0}; }
};

// The action of a key during active play: fixed for Escape and the sideways keys, the
// configured Key1-Key9 for the others, 9 for every key the table does not list.
int32_t KeyAction(int32_t virtualKey, const SettingsRecord& settings);

// Joystick calibration and the repeat counter that paces held buttons and deflections.
struct JoystickState {
    int32_t JoyXLow = 0;
    int32_t JoyXHigh = 0;
    int32_t JoyYLow = 0;
    int32_t JoyYHigh = 0;
    int32_t JoyRepeat = 0;

    // Splits each axis at one third from either end (unsigned arithmetic, truncating).
    void Calibrate(uint32_t xMin, uint32_t xMax, uint32_t yMin, uint32_t yMax);

    // The action of one joystick message during active play; updates JoyRepeat.
    int32_t Action(int32_t buttons, uint32_t x, uint32_t y);
};

}  // namespace tumbix
