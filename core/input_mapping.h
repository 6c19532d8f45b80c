// Input as plain data: key-down, joystick and system-menu messages, and the actions they map to.
#pragma once

#include <cstdint>

#include "core/key_codes.h"
#include "core/settings_record.h"

namespace tumbix {

// A stored or scripted action code as an action: every code the game does not know (a
// hand-edited option, say) acts as None.
KeyAction ActionFromCode(int32_t code);

// The system-menu command that restores and centres the main window.
inline constexpr int32_t kSysCmdCentre = 11;

// Joystick positions run from 0 to this on both axes.
inline constexpr uint16_t kJoystickAxisMax = 65535;
// A pad's buttons, numbered from 1 (bit 0 of a button word): the joystick rule reads the
// first four; the others act only when the player binds them.
inline constexpr int kMaxPadButtons = 16;

struct InputMessage {
    // BoundKey: a key or pad button the player bound to a play action, which then acts as
    // the table's keys do (active-play test included).
    enum class Kind { KeyDown, JoyMove, SysCommand, BoundKey, Other };
    Kind kind = Kind::Other;
    int32_t code = 0;  // the virtual key, the joystick's button bits (bit 0 = button 1), the
                       // command id or the bound key's action code
    uint16_t x = 0;    // joystick position
    uint16_t y = 0;

    static InputMessage Key(int32_t vk) { return {Kind::KeyDown, vk}; }
    static InputMessage Joy(int32_t buttons, uint16_t x, uint16_t y) {
        return {Kind::JoyMove, buttons, x, y};
    }
    static InputMessage SysCommand(int32_t id) { return {Kind::SysCommand, id}; }
    static InputMessage BoundKey(int32_t actionCode) { return {Kind::BoundKey, actionCode}; }
};

// The action of a key during active play: fixed for Escape and the sideways keys, the
// configured Key1-Key9 for the others, None for every key the table does not list.
KeyAction ActionOfKey(int32_t virtualKey, const SettingsRecord& settings);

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
    KeyAction Action(int32_t buttons, uint32_t x, uint32_t y);
};

}  // namespace tumbix
