// Qt key events as the virtual-key codes the game's key table uses.
#pragma once

#include <cstdint>

class QKeyEvent;

namespace tumbix {

// The virtual-key code of a key press the game's key table lists: Escape, Space, the arrows,
// X and Z (whatever the Shift state) and the keypad digits 0, 2, 4, 5, 6 and 8 as sent with
// Num Lock on (with Num Lock off the keypad sends arrows, which map as those keys). 0 for
// every other key: it means nothing to the game.
int32_t VirtualKeyOf(const QKeyEvent& event);
// The same for a Qt key, pressed on the keypad or not.
int32_t VirtualKeyOf(int key, bool keypad);

}  // namespace tumbix
