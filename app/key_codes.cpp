// Mapping Qt keys to virtual-key codes.
#include "app/key_codes.h"

#include <QKeyEvent>

#include "core/input_mapping.h"

namespace tumbix {

int32_t VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    // Only digits look at the keypad bit; keypad arrows and the like sent with Num Lock off map as
    // the main keys.
    const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Keypad 3 gives kVkNumpad0 + 3; the main-row 3 gives the character code of '3'.
        return (keypad ? kVkNumpad0 : '0') + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // The offset from Key_A keeps letters upper-case whatever the Shift state: a and A both
        // give 'A'.
        return 'A' + (key - Qt::Key_A);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // Function keys run on from 112: F1 gives 112, F5 gives 116, F24 gives 135.
        return 112 + (key - Qt::Key_F1);
    }
    switch (key) {
        case Qt::Key_Escape:
            return kVkEscape;
        case Qt::Key_Space:
            return kVkSpace;
        case Qt::Key_Left:
            return kVkLeft;
        case Qt::Key_Up:
            return kVkUp;
        case Qt::Key_Right:
            return kVkRight;
        case Qt::Key_Down:
            return kVkDown;
        case Qt::Key_Return:
        // Return and the keypad's Enter give the same code.
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Clear:
            return 12;  // keypad 5 with Num Lock off
        default:
            return 0;
    }
}

}  // namespace tumbix
