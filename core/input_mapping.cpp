// The key table and the joystick rule that turn input into action codes.
#include "core/input_mapping.h"

namespace tumbix {

// Only the listed codes are cast to an action; any other stored value, such as 7, 11 or a negative
// number, comes back as None.
KeyAction ActionFromCode(int32_t code) {
    switch (code) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 9:
        case 10:
            return static_cast<KeyAction>(code);
        default:
            return KeyAction::None;
    }
}

// The nine configurable keys read Key[0] to Key[8] in this fixed order, each through
// ActionFromCode, so an edited slot can at worst give None.
KeyAction ActionOfKey(int32_t virtualKey, const SettingsRecord& settings) {
    switch (virtualKey) {
        case kVkEscape:
            return KeyAction::PauseMinimise;
        case kVkLeft:
        case kVkNumpad4:
            return KeyAction::Left;
        case kVkRight:
        case kVkNumpad6:
            return KeyAction::Right;
        case kVkUp:
            return ActionFromCode(settings.Key[0]);
        case kVkDown:
            return ActionFromCode(settings.Key[1]);
        case kVkSpace:
            return ActionFromCode(settings.Key[2]);
        case kVkX:
            return ActionFromCode(settings.Key[3]);
        case kVkZ:
            return ActionFromCode(settings.Key[4]);
        case kVkNumpad8:
            return ActionFromCode(settings.Key[5]);
        case kVkNumpad5:
            return ActionFromCode(settings.Key[6]);
        case kVkNumpad0:
            return ActionFromCode(settings.Key[7]);
        case kVkNumpad2:
            return ActionFromCode(settings.Key[8]);
        default:
            return KeyAction::None;
    }
}

// With the full axis 0 to 65535 the third is 21845, so JoyXLow is 21845 and JoyXHigh is 43690;
// positions between the two count as centred.
void JoystickState::Calibrate(uint32_t xMin, uint32_t xMax, uint32_t yMin, uint32_t yMax) {
    JoyXLow = static_cast<int32_t>(xMin + (xMax - xMin) / 3);
    JoyXHigh = static_cast<int32_t>(xMax - (xMax - xMin) / 3);
    JoyYLow = static_cast<int32_t>(yMin + (yMax - yMin) / 3);
    JoyYHigh = static_cast<int32_t>(yMax - (yMax - yMin) / 3);
}

KeyAction JoystickState::Action(int32_t buttons, uint32_t x, uint32_t y) {
    KeyAction candidate = KeyAction::None;
    // Right after a rotation (2) or a sideways move (1) buttons and X are ignored, which
    // paces a held button to every third message and a held deflection to every second.
    if (JoyRepeat != 2 && JoyRepeat != 1) {
        // Only exactly button 1 or exactly button 2 rotates; a word with both bits set gives no
        // rotation.
        if (buttons == 1) {
            candidate = KeyAction::RotateUp;
        } else if (buttons == 2) {
            candidate = KeyAction::RotateDown;
        }
        // A sideways deflection overrides a button read in the same message, so holding a button
        // while pushing left moves the piece rather than rotating it.
        if (static_cast<int64_t>(x) < JoyXLow) {
            candidate = KeyAction::Left;
        } else if (static_cast<int64_t>(x) > JoyXHigh) {
            candidate = KeyAction::Right;
        }
    }
    if (candidate == KeyAction::RotateUp || candidate == KeyAction::RotateDown) {
        JoyRepeat = 2;
    } else if (candidate == KeyAction::Left || candidate == KeyAction::Right) {
        JoyRepeat = 1;
    } else if (JoyRepeat > INT32_MIN) {
        JoyRepeat -= 1;
    }
    // The Y test comes after the counter update, so the pacing still advances, and pulling back
    // drops one step whatever the buttons or X gave.
    if (static_cast<int64_t>(y) < JoyYLow) {
        return KeyAction::None;  // stick pushed forward: nothing at all
    }
    if (static_cast<int64_t>(y) > JoyYHigh) {
        return KeyAction::DropOne;
    }
    return candidate;
}

}  // namespace tumbix
