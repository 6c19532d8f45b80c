// The main window's title, which shows the game state.
#pragma once

#include <QString>

#include "core/game_state.h"

namespace tumbix {

// The base title "Tumbix  " plus "-Play-" or "-Pause-".
QString TitleText(GameState state);

// The title while a record plays back: "Tumbix  -Replay-".
QString ReplayTitleText();

}  // namespace tumbix
