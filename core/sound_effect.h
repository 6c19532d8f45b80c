// The game's three sound effects, numbered as the trace and the stored options know them.
#pragma once

namespace tumbix {

enum class SoundEffect : int { Erase = 1, Bomb = 2, Landing = 3 };

inline int EffectNumber(SoundEffect effect) {
    return static_cast<int>(effect);
}

}  // namespace tumbix
