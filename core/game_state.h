// The three game states.
#pragma once

namespace tumbix {

enum class GameState { Idle, Playing, Paused };

// "Idle", "Playing" or "Paused".
const char* StateName(GameState state);

}  // namespace tumbix
