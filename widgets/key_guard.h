// Keeps a freshly shown box from being closed by a key the player was already holding or
// pressed a moment too soon: auto-repeated keys, and any key in its first moments.
#pragma once

#include <chrono>

class QWidget;

namespace tumbix {

// From now on, key presses (and their releases) aimed at box or anything inside it are let go
// while they are auto-repeats of a held key, or come within `guard` of this call. The guard
// ends with the box.
void IgnoreHastyKeys(QWidget* box, std::chrono::milliseconds guard);

}  // namespace tumbix
