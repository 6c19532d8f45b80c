// The three game states and the window titles that show them.
#pragma once

#include <string>

namespace tumbix {

enum class GameState { Idle, Playing, Paused };

// The base title "Tumbix  " plus "-Play-" or "-Pause-".
std::string TitleText(GameState state);

// "Idle", "Playing" or "Paused".
const char* StateName(GameState state);

}  // namespace tumbix
