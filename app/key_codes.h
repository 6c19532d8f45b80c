// Qt key events as the virtual-key codes the game's key table uses.
#pragma once

#include <cstdint>

class QKeyEvent;

namespace tumbix {

// The virtual-key code of a key press: letters whatever the Shift state, digits, arrows,
// Space, Escape, and the keypad digits as sent with Num Lock on (with Num Lock off the
// keypad sends arrows and the like, which map as those keys). 0 for a key of no interest.
int32_t VirtualKeyOf(const QKeyEvent& event);

}  // namespace tumbix
