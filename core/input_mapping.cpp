// The key table and the joystick rule that turn input into action codes.
#include "core/input_mapping.h"

namespace tumbix {

int32_t KeyAction(int32_t virtualKey, const SettingsRecord& settings) {
    switch (virtualKey) {
        case kVkEscape:
            return kActPauseMinimise;
        case kVkSpace:
            return settings.Key[2];
        case kVkLeft:
        case kVkNumpad4:
            return kActLeft;
        case kVkUp:
            return settings.Key[0];
        case kVkRight:
        case kVkNumpad6:
            return kActRight;
        case kVkDown:
            return settings.Key[1];
        case kVkX:
            return settings.Key[3];
        case kVkZ:
            return settings.Key[4];
        case kVkNumpad0:
            return settings.Key[7];
        case kVkNumpad2:
            return settings.Key[8];
        case kVkNumpad5:
            return settings.Key[6];
        case kVkNumpad8:
            return settings.Key[5];
        default:
            return kActNone;
    }
}

void JoystickState::Calibrate(uint32_t xMin, uint32_t xMax, uint32_t yMin, uint32_t yMax) {
    JoyXLow = static_cast<int32_t>(xMin + (xMax - xMin) / 3);
    JoyXHigh = static_cast<int32_t>(xMax - (xMax - xMin) / 3);
    JoyYLow = static_cast<int32_t>(yMin + (yMax - yMin) / 3);
    JoyYHigh = static_cast<int32_t>(yMax - (yMax - yMin) / 3);
}

int32_t JoystickState::Action(int32_t buttons, uint32_t x, uint32_t y) {
    int32_t candidate = kActNone;
    // Right after a rotation (2) or a sideways move (1) buttons and X are ignored, which
    // paces a held button to every third message and a held deflection to every second.
    if (JoyRepeat != 2 && JoyRepeat != 1) {
        if (buttons == 1) {
            candidate = kActRotateUp;
        } else if (buttons == 2) {
            candidate = kActRotateDown;
        }
        if (static_cast<int64_t>(x) < JoyXLow) {
            candidate = kActLeft;
        } else if (static_cast<int64_t>(x) > JoyXHigh) {
            candidate = kActRight;
        }
    }
    if (candidate == kActRotateUp || candidate == kActRotateDown) {
        JoyRepeat = 2;
    } else if (candidate == kActLeft || candidate == kActRight) {
        JoyRepeat = 1;
    } else if (JoyRepeat > INT32_MIN) {
        JoyRepeat -= 1;
    }
    if (static_cast<int64_t>(y) < JoyYLow) {
        return kActNone;  // stick pushed forward: nothing at all
    }
    if (static_cast<int64_t>(y) > JoyYHigh) {
        return kActDropOne;
    }
    return candidate;
}

}  // namespace tumbix
