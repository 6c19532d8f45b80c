// Mapping Qt keys to the virtual-key codes of the game's key table.
#include "app/input/key_codes.h"

#include <QKeyEvent>

#include "core/input_mapping.h"

namespace tumbix {

// Only the keypad flag of the modifiers is passed on, so Shift and the other modifiers never
// change the code; with Num Lock off, a keypad arrow arrives as the arrow key and maps like it.
int32_t VirtualKeyOf(const QKeyEvent& event) {
    return VirtualKeyOf(event.key(), (event.modifiers() & Qt::KeypadModifier) != 0);
}

int32_t VirtualKeyOf(int key, bool keypad) {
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
        case Qt::Key_X:
            return kVkX;
        case Qt::Key_Z:
            return kVkZ;
        // The digits count only on the keypad: the same digit on the main row gives 0, so it means
        // nothing to the game.
        case Qt::Key_0:
            return keypad ? kVkNumpad0 : 0;
        case Qt::Key_2:
            return keypad ? kVkNumpad2 : 0;
        case Qt::Key_4:
            return keypad ? kVkNumpad4 : 0;
        case Qt::Key_5:
            return keypad ? kVkNumpad5 : 0;
        case Qt::Key_6:
            return keypad ? kVkNumpad6 : 0;
        case Qt::Key_8:
            return keypad ? kVkNumpad8 : 0;
        default:
            return 0;
    }
}

}  // namespace tumbix
