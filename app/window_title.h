// The main window's title, which shows the game state.
#pragma once

#include <QString>

#include "core/game_state.h"

namespace tumbix {

// The base title "Tumbix  " plus "-Play-" or "-Pause-".
QString TitleText(GameState state);

}  // namespace tumbix
